#include "platform/short_hash.h"

#include <openssl/sha.h>

#include <array>

namespace platform {

std::string ShortHash(std::string_view secret) {
    if (secret.empty()) return "#none";
    constexpr std::size_t kShownBytes = 4;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string tag = "#";
    for (std::size_t i = 0; i < kShownBytes; ++i) {
        tag += kHex[digest[i] >> 4];
        tag += kHex[digest[i] & 0x0F];
    }
    return tag;
}

}  // namespace platform
