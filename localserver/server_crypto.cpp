/*
 * Derives two text forms of a string through OpenSSL's EVP calls: a reversible AES one in Base64
 * and a one-way digest in hex. Neither keeps state between calls, and both throw
 * std::runtime_error when OpenSSL reports a failure.
 */
#include "localserver/server_crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace localserver {

namespace {

constexpr std::size_t kAesBlockBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string Base64(const unsigned char* bytes, std::size_t size) {
    // Three bytes make four characters, a started group counting as whole: 32 bytes give 4 * (34 /
    // 3) = 44. EVP_EncodeBlock also writes a closing zero, which falls on the string's own
    // terminator.
    std::string text(4 * ((size + 2) / 3), '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(size));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

}  // namespace

std::string ServerCrypto::EncryptToBase64(const std::string& plain, const std::string& pass_phrase) {
    std::array<unsigned char, kAesBlockBytes> key{};
    std::copy_n(pass_phrase.begin(), std::min(pass_phrase.size(), key.size()), key.begin());

    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // PKCS7 adds 1 to 16 bytes, so one spare block is enough: 16 bytes of text become 32, and 5
    // become 16.
    std::vector<unsigned char> cipher(plain.size() + kAesBlockBytes);
    int written = 0;
    int final_written = 0;
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher.data(), &written,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &final_written) != 1) {
        throw std::runtime_error("AES encryption failed");
    }
    return Base64(cipher.data(), static_cast<std::size_t>(written + final_written));
}

std::string ServerCrypto::Sha256Hex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // The high half comes first, so the byte 0xaf becomes "af".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace localserver
