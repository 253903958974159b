#pragma once
// Paths of the shell tests' own data and of the game's data folder.

#include <fstream>
#include <sstream>
#include <string>

namespace shelltest {

inline std::string FixturePath(const std::string& file) {
    return std::string(IDLETHROW_SOURCE_DIR) + "/tests/shell/fixtures/" + file;
}

inline std::string GameDataPath(const std::string& file) {
    return std::string(IDLETHROW_SOURCE_DIR) + "/data/" + file;
}

// The whole file, or an empty text when it cannot be read.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace shelltest
