#include "platform/device_id.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "platform/file_io.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdLength = 36;
constexpr std::array<std::size_t, 4> kDashes = {8, 13, 18, 23};
constexpr std::size_t kRandomBytes = 16;
// Version 4 (random) and the RFC 4122 variant, so the id reads as a standard random UUID.
constexpr std::size_t kVersionByte = 6;
constexpr std::size_t kVariantByte = 8;

bool IsDashPosition(std::size_t at) {
    return std::find(kDashes.begin(), kDashes.end(), at) != kDashes.end();
}

Result<std::string> NewId() {
    std::array<unsigned char, kRandomBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        return Fail("no random bytes for a device id");
    }
    bytes[kVersionByte] = static_cast<unsigned char>((bytes[kVersionByte] & 0x0F) | 0x40);
    bytes[kVariantByte] = static_cast<unsigned char>((bytes[kVariantByte] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (IsDashPosition(id.size())) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

}  // namespace

// The kept id; nullopt with `warning` set when the file is there but unusable, nullopt alone when
// there is no file.
std::optional<std::string> DeviceId::ReadKept(const fs::path& path, std::string& warning) {
    std::error_code error;
    if (!fs::exists(path, error) && !error) return std::nullopt;
    const Result<std::string> kept = ReadWholeFile(path);
    if (!kept) {
        warning = kept.Error() + "; a new device id replaces it";
        return std::nullopt;
    }
    std::string id = Trimmed(kept.Value());
    if (IsWellFormed(id)) return id;
    warning = "device id file " + path.string() + " is damaged; a new id replaces it";
    return std::nullopt;
}

bool DeviceId::IsWellFormed(std::string_view id) {
    if (id.size() != kIdLength) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool dash = IsDashPosition(i);
        const char c = id[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

Result<DeviceId> DeviceId::Open(const fs::path& folder) {
    const fs::path path = folder / kFileName;
    std::string warning;
    if (std::optional<std::string> kept = ReadKept(path, warning)) return DeviceId(*kept, "");

    Result<std::string> fresh = NewId();
    if (!fresh) return Fail(fresh.Error());
    const std::string contents = fresh.Value() + "\n";
    if (warning.empty()) {  // no file yet
        const Result<bool> created = CreateFileAtomically(path, contents);
        if (!created) return DeviceId(fresh.Value(), "device id not kept: " + created.Error());
        if (created.Value()) return DeviceId(fresh.Value(), "");
        // Another run created it first: use that one.
        if (std::optional<std::string> kept = ReadKept(path, warning)) return DeviceId(*kept, "");
    }
    if (Status written = WriteFileAtomically(path, contents); !written) warning += "; " + written.Error();
    return DeviceId(fresh.Value(), warning);
}

}  // namespace platform
