/*
 * Wraps texts in two layers, AES inside and Base64 outside; Decrypt takes them off in reverse
 * order and names the layer that failed.
 */
#include "state/aes_text.h"

#include <algorithm>

#include "platform/aes.h"
#include "platform/base64.h"
#include "platform/utf8.h"

namespace {

platform::AesBlock KeyOf(std::string_view passPhrase) {
    platform::AesBlock key{};
    // The smaller length keeps the copy inside both buffers: a 20-byte phrase gives its first 16
    // bytes, a 5-byte one is followed by 11 zeros. Changing this rule would make texts encrypted
    // earlier unreadable.
    std::copy_n(passPhrase.begin(), std::min(passPhrase.size(), key.size()), key.begin());
    return key;
}

}  // namespace

platform::Result<std::string> AesText::Encrypt(std::string_view plain, std::string_view passPhrase) {
    const platform::AesBlock key = KeyOf(passPhrase);
    platform::Result<std::string> cipher = platform::AesCbcEncrypt(plain, key, key);
    if (!cipher) return platform::Fail("encrypting a text failed: " + cipher.Error());
    return platform::Base64Encode(cipher.Value());
}

platform::Result<std::string> AesText::Decrypt(std::string_view cipher, std::string_view passPhrase) {
    platform::Result<std::string> bytes = platform::Base64Decode(cipher);
    if (!bytes) return platform::Fail("the encrypted text is not Base64: " + bytes.Error());
    const platform::AesBlock key = KeyOf(passPhrase);
    platform::Result<std::string> plain = platform::AesCbcDecrypt(bytes.Value(), key, key);
    if (!plain) return platform::Fail("decrypting a text failed: " + plain.Error());
    return platform::ToValidUtf8(plain.Value());
}
