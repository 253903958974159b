/*
 * Exercises the stored preferences through a real file in a test folder. PlayerPrefs is reached
 * through static calls, so its state is shared, and SetUp points it at the fixture's folder before
 * each test body. Open also serves as the reload: a value read after a second Open has to come
 * from disk, not from memory. For damaged or half-written files the tests write the bytes
 * themselves with WriteAll and then reopen.
 */
#include "engine/player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/log.h"
#include "tests/support/test_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::Open(folder.path()); }
    fs::path File() const { return folder.path() / PlayerPrefs::kFileName; }

    testsupport::TestFolder folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReloadWithTheirTypes) {
    PlayerPrefs::SetInt("GetAutoItem0", 3);
    PlayerPrefs::SetFloat("Volume", 0.75f);
    // If this were stored as a bare 2 it would read back as an int, and GetFloat would then give
    // its fallback instead of 2.
    PlayerPrefs::SetFloat("Whole", 2.0f);
    PlayerPrefs::SetString("Review100", "done\n\"quoted\" 한국어");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Open(folder.path());
    EXPECT_EQ(PlayerPrefs::GetInt("GetAutoItem0"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Whole"), 2.0f) << "a whole float stays a float";
    EXPECT_EQ(PlayerPrefs::GetString("Review100"), "done\n\"quoted\" 한국어");
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), -1) << "another type gives the fallback";
    EXPECT_EQ(PlayerPrefs::GetString("Missing", "none"), "none");
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotOnDisk) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // This change is never saved, so reopening must drop it and bring back 1.
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Open(folder.path());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, DeletesAreSavedToo) {
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("drop", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("drop");
    PlayerPrefs::Save();
    PlayerPrefs::Open(folder.path());
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Open(folder.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
}

// A crash after the temporary file is written but before the rename leaves that file behind; the real
// file must still be the last complete one.
TEST_F(PlayerPrefsTest, CrashBeforeTheRenameLeavesTheOldFileWhole) {
    PlayerPrefs::SetString("Backup0", "first");
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string saved = ReadAll(File());
    fs::path temp = File();
    // The += operator adds to the name without a separator; / would name a file inside a folder
    // instead.
    temp += ".tmp";
    WriteAll(temp, "{\"Backup0\": \"sec");  // half written when the process died

    LogCapture log;
    PlayerPrefs::Open(folder.path());
    EXPECT_EQ(PlayerPrefs::GetString("Backup0"), "first");
    // The leftover is not treated as damage: opening logs no error and does not touch the real
    // file.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(ReadAll(File()), saved);

    PlayerPrefs::SetString("Backup0", "second");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(temp)) << "the next save replaces the leftover";
    PlayerPrefs::Open(folder.path());
    EXPECT_EQ(PlayerPrefs::GetString("Backup0"), "second");
}

TEST_F(PlayerPrefsTest, CorruptFileIsSetAsideAndPrefsStartEmpty) {
    // Three kinds of damage: JSON cut off halfway, valid JSON whose top level is a list and not an
    // object, and bytes that are not JSON at all.
    for (const char* broken : {"{\"a\": 1,", "[1, 2]", "\xff\xfe garbage"}) {
        WriteAll(File(), broken);
        LogCapture log;
        PlayerPrefs::Open(folder.path());
        EXPECT_TRUE(log.Contains("not a preferences file", LogLevel::Error)) << broken;
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        // Setting aside moves the file, so the next round of the loop starts with nothing at the
        // real path.
        EXPECT_FALSE(fs::exists(File()));
    }
    // The first damaged file takes the plain .corrupt name and later ones add a number, so an
    // earlier one is not overwritten.
    EXPECT_EQ(ReadAll(folder.path() / "prefs.json.corrupt"), "{\"a\": 1,");
    EXPECT_EQ(ReadAll(folder.path() / "prefs.json.corrupt.1"), "[1, 2]");
    EXPECT_TRUE(fs::exists(folder.path() / "prefs.json.corrupt.2"));
}

TEST_F(PlayerPrefsTest, UnusableValuesAreSkippedAndTheRestKept) {
    // The largest float is about 3.403e38, so 1e60 and -1e39 do not fit while 3.4e38 just does.
    // 1e-60 is too small for a float and becomes 0, which is accepted. 99999999999 is past the int
    // limit of 2147483647.
    WriteAll(File(), R"({"list": [1], "big": 99999999999, "ok": 7, "name": "x", "huge": 1e60,
                         "low": -1e39, "top": 3.4e38, "tiny": 1e-60})");
    LogCapture log;
    PlayerPrefs::Open(folder.path());
    EXPECT_EQ(PlayerPrefs::GetInt("ok"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "x");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("top"), 3.4e38f);
    // The fallback is 1, so reading 0 shows that the key was kept and not skipped.
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny", 1), 0.0f);
    for (const char* key : {"list", "big", "huge", "low"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetFloat("huge", 5), 5);
    // One warning for each skipped key: list, big, huge and low.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

// A reader keeps what it looked up while the change count stands: it moves with every change only.
TEST_F(PlayerPrefsTest, TheChangeCountMovesWithEveryChangeOnly) {
    // The steps run in order on the same preferences, each starting from what the one before left.
    // "The same value" needs the first step's 1, and "a delete of nothing" needs the delete just
    // before it, so moving a row can change what it tests.
    const struct {
        const char* step;
        std::function<void()> act;
        bool changes;
    } steps[] = {
        {"a new key", [] { PlayerPrefs::SetInt("a", 1); }, true},
        {"the same value", [] { PlayerPrefs::SetInt("a", 1); }, false},
        {"another value", [] { PlayerPrefs::SetInt("a", 2); }, true},
        {"another type", [] { PlayerPrefs::SetString("a", "2"); }, true},
        {"a read", [] { (void)PlayerPrefs::GetString("a"); }, false},
        {"a save", [] { PlayerPrefs::Save(); }, false},
        {"a delete", [] { PlayerPrefs::DeleteKey("a"); }, true},
        {"a delete of nothing", [] { PlayerPrefs::DeleteKey("a"); }, false},
        {"a refused float", [] { PlayerPrefs::SetFloat("f", NAN); }, false},
        {"clearing", [] { PlayerPrefs::SetInt("b", 1), PlayerPrefs::DeleteAll(); }, true},
        {"a reload", [this] { PlayerPrefs::Open(folder.path()); }, true},
    };
    for (const auto& s : steps) {
        // Keeps the error logged for the refused float out of the test output.
        engine::LogCapture quiet;
        const uint64_t before = PlayerPrefs::Changes();
        s.act();
        // Only a difference is checked, not its size: the clearing step makes two changes in one
        // go.
        EXPECT_EQ(PlayerPrefs::Changes() != before, s.changes) << s.step;
    }
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefused) {
    LogCapture log;
    PlayerPrefs::SetFloat("bad", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    EXPECT_TRUE(log.Contains("non-finite", LogLevel::Error));
}

}  // namespace
}  // namespace engine
