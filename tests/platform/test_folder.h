#pragma once
// A fresh, empty folder per test under the build's test area, removed when the test ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::testing {

class TestFolder {
  public:
    TestFolder() {
        const char* root = std::getenv("IDLETHROW_TEST_TMP");
        const std::filesystem::path base = root != nullptr ? root : std::filesystem::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        static int made = 0;  // several folders in one test stay apart
        std::string name =
            std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(made++);
        for (char& c : name) {
            if (c == '/') c = '_';  // parameterised test names hold slashes
        }
        path_ = base / "platform" / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform::testing
