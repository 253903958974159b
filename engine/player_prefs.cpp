/*
 * Keeps the preferences as typed values in one static map and moves them to and from a JSON object
 * on disk. Open empties the memory and lets Load fill it from the folder's file. The setters go
 * through Set, which marks the map dirty and raises the change count only when a value really
 * differs. Save does its work only while the map is dirty, and clears the mark once the new file
 * is in place.
 */
#include "engine/player_prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kCorruptSuffix = ".corrupt";

// Writes all bytes and flushes them to the disk before the rename makes them the file.
bool WriteDurably(const fs::path& path, const std::string& bytes) {
    // O_TRUNC drops what an interrupted earlier write left in the file. Mode 0600 lets only the
    // owner read or write a newly created one.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t written = 0;
    // One write may take fewer bytes than asked: of 10 bytes, a first write of 4 leaves 6 to send
    // from offset 4. An interrupted call (EINTR) wrote nothing and is simply repeated.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when the flush
    // failed.
    return ::close(fd) == 0 && synced;
}

}  // namespace

// std::less<> lets find take a string_view without building a std::string for each lookup.
std::map<std::string, PlayerPrefs::Value, std::less<>> PlayerPrefs::values_;
fs::path PlayerPrefs::folder_;
bool PlayerPrefs::dirty_ = false;

void PlayerPrefs::Open(const fs::path& folder) {
    values_.clear();
    dirty_ = false;
    // Load fills the map without counting, so this one step stands for both the clearing and the
    // loading.
    ++changes_;
    folder_ = folder;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) Log::Error("PlayerPrefs: cannot create " + folder_.string() + ": " + ec.message());
    Load();
}

fs::path PlayerPrefs::FilePath() {
    // Without this check an unopened store would name a file in the working directory.
    return folder_.empty() ? fs::path{} : folder_ / kFileName;
}

void PlayerPrefs::Load() {
    const fs::path file = FilePath();
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // no preferences yet
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value instead of a throw. An empty
    // file counts as malformed too.
    json root = json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("PlayerPrefs: " + file.string() + " is not a preferences file; starting empty");
        in.close();
        SetAside(file);
        return;
    }
    for (const auto& [key, value] : root.items()) {
        // The range is tested on the JSON number, before get<int> could cut it down: 3000000000
        // fails here, is no float either, and ends in the warning.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            // Written straight into the map, not through Set, so loading leaves dirty_ false and a
            // Save right after Open writes nothing.
            values_[key] = value.get<int>();
        } else if (value.is_number_float() && std::fabs(value.get<double>()) <= FLT_MAX) {
            // A value past the float range (1e60) would read as an infinity: unusable like any other.
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            Log::Warning("PlayerPrefs: ignoring the unusable value of \"" + key + "\"");
        }
    }
}

// Renames the file to the first free name, so earlier set-aside files are kept:
// prefs.json.corrupt, then prefs.json.corrupt.1, then prefs.json.corrupt.2.
void PlayerPrefs::SetAside(const fs::path& file) {
    fs::path aside = file;
    aside += kCorruptSuffix;
    for (int n = 1; fs::exists(aside); ++n) {
        // Starts again from the plain name, or the suffixes would pile up with each round.
        aside = file;
        aside += std::string(kCorruptSuffix) + "." + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Error("PlayerPrefs: cannot set aside " + file.string() + ": " + ec.message());
    } else {
        Log::Error("PlayerPrefs: the unreadable file is kept as " + aside.string());
    }
}

void PlayerPrefs::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    // Variants are equal only when they hold the same type, so an int 1 replaced by a float 1.0 is
    // a change. Setting an equal value again costs no file write and leaves what readers looked up
    // valid.
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
    ++changes_;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no form for infinities or NaN; such a value would make the file unreadable.
    if (!std::isfinite(value)) {
        Log::Error("PlayerPrefs: refusing a non-finite float for \"" + std::string(key) + "\"");
        // The key keeps the value it had before.
        return;
    }
    Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    auto it = values_.find(key);
    // get_if gives null for another type, and numbers are not converted: a key set with SetFloat
    // reads as the fallback here.
    const int* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    auto it = values_.find(key);
    const float* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    auto it = values_.find(key);
    const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return values_.find(key) != values_.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
    ++changes_;
}

void PlayerPrefs::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
    ++changes_;
}

bool PlayerPrefs::Save() {
    // With nothing to write this succeeds, even before Open.
    if (!dirty_) return true;
    if (folder_.empty()) {
        Log::Error("PlayerPrefs: Save before Open; nothing written");
        return false;
    }
    json root = json::object();
    for (const auto& entry : values_) {
        // Each value is stored under its own type. A float 2 is written as 2.0 and an int 2 as 2,
        // which is how Load tells them apart.
        std::visit([&root, &entry](const auto& v) { root[entry.first] = v; }, entry.second);
    }
    // Invalid UTF-8 in a text is replaced rather than failing the whole write.
    std::string bytes = root.dump(2, ' ', false, json::error_handler_t::replace);
    const fs::path file = FilePath();
    fs::path temp = file;
    // The temporary file lies beside the real one, so the rename stays within one file system and
    // replaces the old file in one step.
    temp += kTempSuffix;
    std::error_code ec;
    if (!WriteDurably(temp, bytes)) {
        Log::Error("PlayerPrefs: cannot write " + temp.string() + ": " + std::strerror(errno));
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        Log::Error("PlayerPrefs: cannot replace " + file.string() + ": " + ec.message());
        fs::remove(temp, ec);
        // The old file is untouched and dirty_ is still true, so a later Save tries again.
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
