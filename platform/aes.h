#pragma once
// AES-128 in CBC mode with PKCS7 padding, for the ids and save texts the server and game share.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

using AesBlock = std::array<std::uint8_t, 16>;  // a key or an initialisation vector

// Cipher bytes of `plain`, always a whole number of 16-byte blocks (an empty text gives one).
Result<std::string> AesCbcEncrypt(std::string_view plain, const AesBlock& key, const AesBlock& iv);

// The plain bytes; a wrong length, a wrong key or damaged bytes give an error.
Result<std::string> AesCbcDecrypt(std::string_view cipher, const AesBlock& key, const AesBlock& iv);

}  // namespace platform
