#include "localserver/bounded_json.h"

#include <algorithm>

namespace localserver {

std::optional<BoundedJson::Json> BoundedJson::Parse(std::string_view text, int max_depth) {
    // The callback sees a value's depth as it begins; a value too deep is discarded at once, so
    // the parse (which keeps its own stack, not the call stack's) never builds it.
    bool too_deep = false;
    auto limit = [&](int depth, Json::parse_event_t event, Json&) {
        bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= max_depth) too_deep = true;
        return !too_deep;
    };
    Json value = Json::parse(text.begin(), text.end(), limit, false);
    if (too_deep || value.is_discarded()) return std::nullopt;
    return value;
}

bool BoundedJson::HasOnly(const Json& value, std::initializer_list<std::string_view> names) {
    if (!value.is_object()) return false;
    return std::all_of(value.items().begin(), value.items().end(), [&](const auto& member) {
        return std::find(names.begin(), names.end(), member.key()) != names.end();
    });
}

}  // namespace localserver
