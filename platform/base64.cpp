#include "platform/base64.h"

#include <openssl/evp.h>

#include <cstddef>

namespace platform {
namespace {

constexpr std::size_t kGroup = 4;  // characters per three bytes
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kMaxPadding = 2;
// OpenSSL counts in int; long texts go through in chunks of whole groups.
constexpr std::size_t kChunkGroups = 1 << 16;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroup);
    std::string chunkText(kChunkGroups * kGroup + 1, '\0');  // EVP_EncodeBlock ends with a NUL
    for (std::size_t at = 0; at < bytes.size(); at += kChunkGroups * kGroupBytes) {
        const std::string_view chunk = bytes.substr(at, kChunkGroups * kGroupBytes);
        const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(chunkText.data()),
                                           reinterpret_cast<const unsigned char*>(chunk.data()),
                                           static_cast<int>(chunk.size()));
        text.append(chunkText, 0, static_cast<std::size_t>(length));
    }
    return text;
}

Result<std::string> Base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsBlank(c)) continue;
        if (!IsAlphabet(c) && c != '=') return Fail("Base64: invalid character at " + std::to_string(i));
        compact += c;
    }
    if (compact.size() % kGroup != 0) return Fail("Base64: length is not a multiple of four");
    const std::size_t firstPad = compact.find('=');
    const std::size_t padding = firstPad == std::string::npos ? 0 : compact.size() - firstPad;
    if (padding > kMaxPadding || compact.find_first_not_of('=', firstPad) != std::string::npos) {
        return Fail("Base64: misplaced padding");
    }
    std::string bytes;
    bytes.reserve(compact.size() / kGroup * kGroupBytes);
    std::string chunkBytes(kChunkGroups * kGroupBytes, '\0');
    for (std::size_t at = 0; at < compact.size(); at += kChunkGroups * kGroup) {
        const std::string_view chunk = std::string_view(compact).substr(at, kChunkGroups * kGroup);
        const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(chunkBytes.data()),
                                           reinterpret_cast<const unsigned char*>(chunk.data()),
                                           static_cast<int>(chunk.size()));
        if (length < 0) return Fail("Base64: malformed text");
        bytes.append(chunkBytes, 0, static_cast<std::size_t>(length));
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace platform
