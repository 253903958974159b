#pragma once
// The two crypto operations of the server, on OpenSSL: the client's id cipher (AES-128-CBC,
// PKCS7, key = IV = the pass phrase's UTF-8 bytes zero-padded or cut to 16, Base64 text), and a
// SHA-256 digest so that device ids are never stored as they came.

#include <string>

namespace localserver {

class ServerCrypto {
  public:
    static std::string EncryptToBase64(const std::string& plain, const std::string& pass_phrase);
    static std::string Sha256Hex(const std::string& text);
};

}  // namespace localserver
