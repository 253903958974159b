#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace testsupport {

TestFolder::TestFolder(const std::string& tag) {
    const char* root = std::getenv("IDLETHROW_TEST_TMP");
    const std::filesystem::path base = root != nullptr ? root : std::filesystem::temp_directory_path();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    static int made = 0;
    std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    name += "." + (tag.empty() ? std::to_string(made++) : tag);
    for (char& c : name) {
        if (c == '/') c = '_';  // parameterised test names hold slashes
    }
    path_ = base / "support" / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
