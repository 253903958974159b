/*
 * Exercises the whole-file helpers on real files inside a TestFolder. Writing replaces the
 * content, creating leaves an existing file alone, and appending extends it; the write and append
 * tests also start from parent folders that do not exist yet. Failures come back as a Result that
 * is not Ok.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include "tests/support/test_folder.h"

namespace platform {
namespace {

using testsupport::TestFolder;

TEST(FileIoTest, AtomicWriteReplacesWholeFilesAndCreatesFolders) {
    TestFolder folder;
    const auto path = folder.path() / "a" / "b" / "prefs.json";
    ASSERT_TRUE(WriteFileAtomically(path, "first").Ok());
    ASSERT_TRUE(WriteFileAtomically(path, "second, longer text").Ok());
    // Going from a long text to a single character shows that no tail of the earlier content
    // survives.
    ASSERT_TRUE(WriteFileAtomically(path, "3").Ok());
    EXPECT_EQ(ReadWholeFile(path).Value(), "3");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        ++files;
    // One entry in the folder means the three writes left no temporary file beside the target.
    EXPECT_EQ(files, 1u);
}

TEST(FileIoTest, CreateKeepsAnExistingFile) {
    TestFolder folder;
    const auto path = folder.path() / "id";
    const Result<bool> first = CreateFileAtomically(path, "one");
    ASSERT_TRUE(first.Ok()) << first.Error();
    EXPECT_TRUE(first.Value());
    const Result<bool> second = CreateFileAtomically(path, "two");
    ASSERT_TRUE(second.Ok()) << second.Error();
    // Finding the file already there is not an error: the Result is Ok and its value false says
    // that nothing was created.
    EXPECT_FALSE(second.Value());
    EXPECT_EQ(ReadWholeFile(path).Value(), "one");
}

TEST(FileIoTest, AppendAddsToTheEndAndReadingAMissingFileFails) {
    TestFolder folder;
    const auto path = folder.path() / "log" / "events.jsonl";
    ASSERT_TRUE(AppendToFile(path, "a\n").Ok());
    ASSERT_TRUE(AppendToFile(path, "b\n").Ok());
    EXPECT_EQ(ReadWholeFile(path).Value(), "a\nb\n");

    const Result<std::string> missing = ReadWholeFile(folder.path() / "missing");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("missing"), std::string::npos);
}

TEST(FileIoTest, WritesIntoAFileInsteadOfAFolderFail) {
    TestFolder folder;
    const auto blocker = folder.path() / "plain";
    ASSERT_TRUE(WriteFileAtomically(blocker, "x").Ok());
    // A regular file stands where the parent folder would have to be, so no folder can be made
    // there, and the blocking file must keep its content.
    EXPECT_FALSE(WriteFileAtomically(blocker / "inner", "y").Ok());
    EXPECT_FALSE(CreateFileAtomically(blocker / "inner", "y").Ok());
    EXPECT_FALSE(AppendToFile(blocker / "inner", "y").Ok());
    EXPECT_EQ(ReadWholeFile(blocker).Value(), "x");
}

}  // namespace
}  // namespace platform
