#pragma once
// The UTF-8 check every outside text passes before the server stores or sends it.

#include <string_view>

namespace localserver {

// True when the bytes are well-formed UTF-8: no stray continuation bytes, overlong forms,
// surrogates or values past U+10FFFF.
bool IsUtf8(std::string_view bytes);

}  // namespace localserver
