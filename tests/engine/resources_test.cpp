/*
 * Checks that text files are found by name inside the resource folder and that names leading out
 * of it give nothing. The folder is a setting shared by the whole program, so the fixture
 * remembers it, swaps in a small tree of its own and puts it back; the default folder test depends
 * on that.
 */
#include "engine/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "tests/support/test_folder.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = Resources::folder();
        std::filesystem::create_directories(folder.path() / "data" / "texts");
        std::ofstream(folder.path() / "data" / "LocalizationText.xml") << "<root/>";
        std::ofstream(folder.path() / "data" / "texts" / "notice.txt") << "hello";
        // Lies beside data, not in it, so the names with ".." lead to a file that exists and a
        // plain not-found cannot explain the refusal.
        std::ofstream(folder.path() / "secret.txt") << "outside";
        Resources::SetFolder(folder.path() / "data");
    }
    void TearDown() override { Resources::SetFolder(previous); }

    testsupport::TestFolder folder;
    std::filesystem::path previous;
};

TEST_F(ResourcesTest, NamesResolveWithOrWithoutTheirExtension) {
    EXPECT_EQ(Resources::LoadText("LocalizationText"), "<root/>");
    EXPECT_EQ(Resources::LoadText("LocalizationText.xml"), "<root/>");
    EXPECT_EQ(Resources::LoadText("texts/notice"), "hello");
}

TEST_F(ResourcesTest, MissingAndEscapingNamesGiveNothingAndALogLine) {
    for (const char* name : {"Missing", "../secret", "texts/../../secret.txt", "/etc/hostname", ""}) {
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << name;
    }
}

TEST(ResourcesDefaultTest, DefaultFolderIsTheRepositoryData) {
    EXPECT_EQ(Resources::folder(), std::filesystem::path(IDLETHROW_SOURCE_DIR) / "data");
}

}  // namespace
}  // namespace engine
