#include "platform/aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform {
namespace {

constexpr std::size_t kBlockSize = 16;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// One pass of the cipher over `input`; `encrypt` picks the direction. Padding is PKCS7 (OpenSSL's default).
Result<std::string> Run(std::string_view input, const AesBlock& key, const AesBlock& iv, bool encrypt) {
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kBlockSize) return Fail("AES: text too long");
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                      encrypt ? 1 : 0) != 1) {
        return Fail("AES: could not set up the cipher");
    }
    std::string output(input.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        return Fail("AES: cipher failed");
    }
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        return Fail(encrypt ? "AES: cipher failed" : "AES: bad padding (wrong key or damaged text)");
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

}  // namespace

Result<std::string> AesCbcEncrypt(std::string_view plain, const AesBlock& key, const AesBlock& iv) {
    return Run(plain, key, iv, true);
}

Result<std::string> AesCbcDecrypt(std::string_view cipher, const AesBlock& key, const AesBlock& iv) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return Fail("AES: cipher text is not a whole number of 16-byte blocks");
    }
    return Run(cipher, key, iv, false);
}

}  // namespace platform
