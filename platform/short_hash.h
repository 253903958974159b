#pragma once
// A short, stable tag of a secret text (an id, a receipt) for log lines that must tell players or
// purchases apart without showing them: the first 8 hex digits of its SHA-256.

#include <string>
#include <string_view>

namespace platform {

// "#1a2b3c4d"; "#none" for an empty text.
std::string ShortHash(std::string_view secret);

}  // namespace platform
