#pragma once
// JSON for records and replies: keys keep their order, integers cover the full uint64 range, and
// parsing outside data reports errors instead of throwing (platform/json_reader.h reads its fields).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

using Json = nlohmann::ordered_json;

// What outside JSON may be: deeper nesting or a longer text is refused before it is parsed, so no
// copy, dump or comparison of a parsed value can run out of stack or memory.
struct JsonLimits {
    std::size_t maxDepth = 64;
    std::size_t maxBytes = 16 * 1024 * 1024;
};

// Parses a whole text; the error names the byte position and what was wrong there.
Result<Json> ParseJson(std::string_view text, JsonLimits limits = {});

// Compact (indent < 0) or pretty text; bytes that are not UTF-8 become U+FFFD instead of throwing.
std::string DumpJson(const Json& json, int indent = -1);

}  // namespace platform
