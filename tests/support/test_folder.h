#pragma once
// Folders for tests in the build's test area (IDLETHROW_TEST_TMP, else the system's temporary folder):
// a fresh one per test, removed when the test ends, and named ones that outlive a test.

#include <filesystem>
#include <string>

namespace testsupport {

std::filesystem::path TestRoot();
// Folder `name` of the test area, made when missing; the tests that name it share it.
std::filesystem::path TestArea(const std::string& name);
// Folder `name` of the test area, emptied first; it stays after the test.
std::filesystem::path FreshArea(const std::string& name);

class TestFolder {
  public:
    // Named after the running test and `tag`; several folders in one test stay apart.
    explicit TestFolder(const std::string& tag = {});
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace testsupport
