#pragma once
// Reading outside JSON within limits: a nesting depth past the limit is refused while parsing,
// before anything deep is built, and an object may hold only the members the protocol names.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace localserver {

struct BoundedJson {
    using Json = nlohmann::ordered_json;

    // The value, or nothing when the text is not JSON or nests deeper than `max_depth` (an
    // object or array at the top counts as depth 1).
    static std::optional<Json> Parse(std::string_view text, int max_depth);
    // True when `value` is an object every member of which is one of `names`.
    static bool HasOnly(const Json& value, std::initializer_list<std::string_view> names);
};

}  // namespace localserver
