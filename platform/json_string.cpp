/*
 * Writes text as a quoted JSON string in one pass, copying each run of bytes that need no escape
 * whole and replacing the quotes, backslashes and control bytes between runs.
 */
#include "platform/json_string.h"

namespace platform {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// The escape of a byte that cannot stand as it is between quotes, or nothing.
std::string_view ShortEscape(char byte) {
    switch (byte) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return {};
    }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    std::size_t plain_from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Unsigned, or a UTF-8 byte such as 0xC3 could turn negative and pass for a control
        // character.
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        out.append(text, plain_from, at - plain_from);
        plain_from = at + 1;
        std::string_view escape = ShortEscape(text[at]);
        if (!escape.empty()) {
            out += escape;
        } else {
            out += "\\u00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        }
    }
    // After an escaped last byte, plain_from equals text.size() and this appends nothing.
    out.append(text, plain_from);
    out += '"';
}

std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

}  // namespace platform
