// Base64, AES-128-CBC and the AES text form of ids: any text decodes or fails, bytes survive both
// round trips exactly, and a UTF-8 text encrypts to one that decrypts back to it.

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "platform/aes.h"
#include "platform/base64.h"
#include "platform/utf8.h"
#include "state/aes_text.h"

namespace {
constexpr std::string_view kPassPhrase = "idlethrow2026key";
const platform::AesBlock kKey{'i', 'd', 'l', 'e', 't', 'h', 'r', 'o', 'w', '2', '0', '2', '6', 'k', 'e', 'y'};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = InputText(data, size);
    (void)platform::Base64Decode(text);
    (void)AesText::Decrypt(text, kPassPhrase);
    (void)platform::AesCbcDecrypt(text, kKey, kKey);

    const auto decoded = platform::Base64Decode(platform::Base64Encode(text));
    if (!decoded || decoded.Value() != text) std::abort();
    const auto cipher = platform::AesCbcEncrypt(text, kKey, kKey);
    if (!cipher) return 0;
    const auto bytes = platform::AesCbcDecrypt(cipher.Value(), kKey, kKey);
    if (!bytes || bytes.Value() != text) std::abort();

    if (platform::ToValidUtf8(text) != text) return 0;
    const auto encrypted = AesText::Encrypt(text, kPassPhrase);
    if (!encrypted) return 0;
    const auto plain = AesText::Decrypt(encrypted.Value(), kPassPhrase);
    if (!plain || plain.Value() != text) std::abort();
    return 0;
}
