#pragma once
// Texts encrypted with AES-128-CBC (PKCS7) and carried as Base64: the player's server key is the
// encrypted form of the player id.

#include <string>
#include <string_view>

#include "platform/result.h"

class AesText {
  public:
    // The pass phrase's UTF-8 bytes, zero-padded or cut to 16, are both the key and the
    // initialisation vector, so equal texts always give equal cipher texts (the server keys
    // records by them).
    static platform::Result<std::string> Encrypt(std::string_view plain, std::string_view passPhrase);
    // Bad Base64, a wrong phrase or damaged bytes give an error; ill-formed UTF-8 in the plain
    // bytes becomes U+FFFD.
    static platform::Result<std::string> Decrypt(std::string_view cipher, std::string_view passPhrase);
};
