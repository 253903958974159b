#pragma once
// A string value written as JSON text by hand, quoted and escaped the way the JSON library's dump()
// writes it (UTF-8 kept as it is, control characters escaped).

#include <string>
#include <string_view>

namespace platform {

// Appends `text` (well-formed UTF-8) as a quoted JSON string.
void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

}  // namespace platform
