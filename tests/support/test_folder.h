#pragma once
// A fresh, empty folder for one test under the build's test area (IDLETHROW_TEST_TMP, else the system's
// temporary folder), removed when the test ends unless kept.

#include <filesystem>
#include <string>

namespace testsupport {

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
