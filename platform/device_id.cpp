/*
 * Finds or makes a random id and keeps it in a file and, when callbacks are given, in a second
 * copy. Open reads both places first; a well-formed file wins, then a well-formed copy, and a new
 * id is made only when neither holds one. When just one place holds the id, Open tries to restore
 * the other from it. Repairs and failed writes are gathered in a warning, and Open fails only when
 * no random bytes come or a new id can be kept in neither place.
 */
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
// Positions in the finished text, dashes included: groups of 8, 4, 4, 4 and 12 digits.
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
    // The high four bits become 4, so 0xAB turns into 0x4B and the character at position 14 is
    // '4'.
    bytes[kVersionByte] = static_cast<unsigned char>((bytes[kVersionByte] & 0x0F) | 0x40);
    // The top two bits become 10, so 0xFF turns into 0xBF and position 19 holds 8, 9, a or b.
    bytes[kVariantByte] = static_cast<unsigned char>((bytes[kVariantByte] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // id.size() is where the next character goes. The dashes fall between whole bytes, so one
        // test per byte is enough; 32 digits and 4 dashes make kIdLength.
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

// What one place holds: a usable id, nothing, or something damaged (`problem` says what).
struct DeviceId::Kept {
    std::optional<std::string> id;
    std::string problem;
};

DeviceId::Kept DeviceId::ReadFile(const fs::path& path) {
    std::error_code error;
    // Only a file known to be absent counts as nothing kept. When the check itself fails, reading
    // goes on, and an error there becomes the problem.
    if (!fs::exists(path, error) && !error) return {};
    const Result<std::string> kept = ReadWholeFile(path);
    if (!kept) return {std::nullopt, kept.Error()};
    std::string id = Trimmed(kept.Value());
    if (IsWellFormed(id)) return {std::move(id), ""};
    return {std::nullopt, "device id file " + path.string() + " is damaged"};
}

DeviceId::Kept DeviceId::ReadCopy(const Copy& copy) {
    if (!copy.read) return {};
    std::string id = copy.read();
    // Empty means no copy yet, not a damaged one, so no problem is reported.
    if (id.empty()) return {};
    if (IsWellFormed(id)) return {std::move(id), ""};
    return {std::nullopt, "the copy of the device id is damaged"};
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

Result<DeviceId> DeviceId::Open(const fs::path& folder, const Copy& copy) {
    const fs::path path = folder / kFileName;
    const Kept file = ReadFile(path);
    const Kept second = ReadCopy(copy);
    std::string warning;
    const auto note = [&warning](const std::string& text) { warning += (warning.empty() ? "" : "; ") + text; };
    const auto keepCopy = [&](const std::string& id) {
        if (copy.write && !copy.write(id)) {
            note("the copy of the device id could not be written");
            return false;
        }
        return copy.write != nullptr;
    };
    const auto contents = [](const std::string& id) { return id + "\n"; };

    if (file.id) {
        // An absent copy also differs, and is then written without a warning unless that write
        // fails.
        if (second.id != file.id) {
            if (second.id) note("the copy of the device id differs from the id file; restored from the file");
            if (!second.problem.empty()) note(second.problem + "; restored from the id file");
            keepCopy(*file.id);
        }
        return DeviceId(*file.id, warning, false);
    }
    if (second.id) {
        note((file.problem.empty() ? "device id file " + path.string() + " is missing" : file.problem) +
             "; restored from its copy");
        // A failed write is just noted, as the copy still holds the id.
        if (Status written = WriteFileAtomically(path, contents(*second.id)); !written) note(written.Error());
        return DeviceId(*second.id, warning, false);
    }

    Result<std::string> fresh = NewId();
    if (!fresh) return Fail(fresh.Error());
    if (!file.problem.empty()) note(file.problem);
    if (!second.problem.empty()) note(second.problem);
    std::string fileError;
    if (file.problem.empty()) {  // no file yet
        // Creating rather than overwriting keeps two first runs from replacing each other's id; a
        // damaged file takes the other branch, where it has to be overwritten.
        const Result<bool> created = CreateFileAtomically(path, contents(fresh.Value()));
        if (created && !created.Value()) {
            // Another run created it first: use that one.
            if (const Kept raced = ReadFile(path); raced.id) return DeviceId(*raced.id, warning, false);
        }
        if (!created) fileError = created.Error();
    } else if (Status written = WriteFileAtomically(path, contents(fresh.Value())); !written) {
        fileError = written.Error();
    }
    const bool copyKept = keepCopy(fresh.Value());
    if (!fileError.empty()) {
        // An id kept nowhere would be a different one at the next start, so this is an error; a
        // kept copy makes it a warning.
        if (!copyKept) return Fail("the device id cannot be kept in " + folder.string() + ": " + fileError);
        note("device id file not written: " + fileError);
    }
    return DeviceId(fresh.Value(), warning, true);
}

}  // namespace platform
