#pragma once
// A fresh, empty folder "e2e-NAME" for one end-to-end test under the build's test area.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace e2e {

inline std::filesystem::path FreshFolder(const std::string& name) {
    const char* root = std::getenv("IDLETHROW_TEST_TMP");
    std::filesystem::path dir = root ? root : std::filesystem::temp_directory_path();
    dir /= "e2e-" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace e2e
