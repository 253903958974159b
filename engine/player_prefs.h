#pragma once
// The device's key-value preferences: ints, floats and texts, kept as one JSON file in the data folder.
// Changes live in memory until Save, which writes a temporary file and renames it over the old one, so a
// crash at any moment leaves a whole file. A file that cannot be read is set aside (renamed), not
// deleted, and the preferences start empty.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PlayerPrefs {
  public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Loads the preferences of a folder (created when missing), dropping what was in memory.
    static void Open(const std::filesystem::path& folder);
    // The file Save writes; empty before Open.
    static std::filesystem::path FilePath();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    // The stored value, or the fallback when the key is missing or holds another type.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file if anything changed since the last write; false (and a logged error) when it fails.
    static bool Save();
    // Goes up with every change in memory (a new value, a delete, a load), so a reader may keep what it
    // looked up while this stays the same.
    static uint64_t Changes() { return changes_; }

  private:
    using Value = std::variant<int, float, std::string>;
    static void Load();
    static void SetAside(const std::filesystem::path& file);
    static void Set(std::string_view key, Value value);

    static std::map<std::string, Value, std::less<>> values_;
    static std::filesystem::path folder_;
    static bool dirty_;
    static inline uint64_t changes_ = 0;
};

}  // namespace engine
