/*
 * Makes and clears directories below one root, which is looked up on each call. TestFolder builds
 * its name from the running test, the tag or a counter, and the process id, then lets FreshArea
 * create it.
 */
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

namespace testsupport {

std::filesystem::path TestRoot() {
    const char* root = std::getenv("IDLETHROW_TEST_TMP");
    return root != nullptr ? root : std::filesystem::temp_directory_path();
}

std::filesystem::path TestArea(const std::string& name) {
    const std::filesystem::path dir = TestRoot() / name;
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path FreshArea(const std::string& name) {
    const std::filesystem::path dir = TestRoot() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TestFolder::TestFolder(const std::string& tag) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    static int made = 0;
    std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // The counter runs for the whole process, so untagged folders get 0, 1, 2; a tag is used as it
    // is.
    name += "." + (tag.empty() ? std::to_string(made++) : tag);
    name += "." + std::to_string(::getpid());  // a test run twice at once gets two folders
    for (char& c : name) {
        // A slash left in the name would split it into nested directories.
        if (c == '/') c = '_';  // parameterised test names hold slashes
    }
    path_ = FreshArea((std::filesystem::path("support") / name).string());
}

TestFolder::~TestFolder() {
    // With an error code remove_all reports instead of throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
