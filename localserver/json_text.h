#pragma once
// JSON texts the server writes itself: a string value quoted and escaped the way the JSON
// library's dump() writes it (UTF-8 kept as it is, control characters escaped).

#include <string>
#include <string_view>

namespace localserver {

// Appends `text` (well-formed UTF-8) as a quoted JSON string.
void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

}  // namespace localserver
