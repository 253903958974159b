#pragma once
// Standard Base64 (RFC 4648 alphabet with "=" padding) for cipher texts that travel as text.

#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

std::string Base64Encode(std::string_view bytes);

// Rejects characters outside the alphabet, a length that is not a multiple of four and misplaced
// padding. ASCII blanks and line breaks are skipped, so wrapped text decodes.
Result<std::string> Base64Decode(std::string_view text);

}  // namespace platform
