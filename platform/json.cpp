/*
 * Guards the JSON library on the way in and out. ParseJson() checks the length, lets TooDeepAt()
 * scan the raw text for nesting, and only then calls the parser, turning its exceptions into
 * failed results.
 */
#include "platform/json.h"

#include <string>

namespace platform {
namespace {

// The byte offset where arrays and objects first nest deeper than `maxDepth`, or npos. Brackets in
// strings do not count; a malformed text is left for the parser to report.
std::size_t TooDeepAt(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a maxDepth of 2, "[[[" stops at index 2, the third bracket.
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached only above zero; a stray "]" would otherwise wrap the unsigned depth.
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

Result<Json> ParseJson(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        return Fail("JSON text of " + std::to_string(text.size()) + " bytes is longer than the limit of " +
                    std::to_string(limits.maxBytes));
    }
    if (const std::size_t at = TooDeepAt(text, limits.maxDepth); at != std::string_view::npos) {
        // One is added because the parser also counts bytes from 1.
        return Fail("JSON parse error at byte " + std::to_string(at + 1) + ": nested deeper than " +
                    std::to_string(limits.maxDepth) + " levels");
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        return Fail("JSON parse error at byte " + std::to_string(error.byte) + ": " + error.what());
    } catch (const Json::exception& error) {
        // Catches what is not a syntax error, such as a number too large for a double.
        return Fail(std::string("JSON parse error: ") + error.what());
    }
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
