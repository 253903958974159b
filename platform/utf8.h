#pragma once
// UTF-8 text checks for bytes that arrive from outside (server replies).

#include <string>
#include <string_view>

namespace platform {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The bytes read as UTF-8 text: each ill-formed sequence becomes U+FFFD, as a UTF-8 decoder does.
std::string ToValidUtf8(std::string_view bytes);

}  // namespace platform
