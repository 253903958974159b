#pragma once
// A fresh, empty folder "e2e-NAME" for one end-to-end test under the build's test area.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace e2e {

inline std::filesystem::path TestRoot() {
    const char* root = std::getenv("IDLETHROW_TEST_TMP");
    return root ? root : std::filesystem::temp_directory_path();
}

inline std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path dir = TestRoot() / ("e2e-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace e2e
