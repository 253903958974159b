/*
 * Checks what is learnt from the environment (language and data folder) and the device id that
 * identifies a player across starts. Environment values come from a table passed in, so the real
 * variables have no influence on those tests. The id is kept in a file and, if the caller supplies
 * one, in a second copy. Opening it reads both places, mends the one that is missing or damaged
 * from the other, and makes a new id only when neither holds a good one. Most id tests open twice,
 * since the second opening proves what the first one kept.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/device_id.h"
#include "platform/file_io.h"
#include "tests/support/test_folder.h"

namespace platform {
namespace {

using testsupport::TestFolder;

// The table is moved into the returned function, which therefore stays valid after the caller's
// map is gone. An unset name gives nullopt and a name set to "" gives an empty text, so the tests
// can tell these two apart.
EnvironmentLookup Table(std::map<std::string, std::string> values) {
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(std::string(name));
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

TEST(DeviceTest, LanguageFromLocale) {
    // For Chinese the script decides before the region: zh_Hans_HK is simplified although zh_HK is
    // traditional, and zh-Hant-SG is traditional although zh_SG is simplified. With neither given,
    // zh is simplified. The codeset after the dot plays no part, and letter case is ignored. The
    // language part must match as a whole, so "kor" is not Korean, and whatever is not recognised
    // falls back to English.
    const std::vector<std::pair<std::string, SystemLanguage>> cases = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh_Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hant-SG", SystemLanguage::ChineseTraditional},
        {"zh_CN.GB18030", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh_Hans_HK", SystemLanguage::ChineseSimplified},
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"kor", SystemLanguage::English},
        {"KO_kr", SystemLanguage::Korean},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Device::LanguageFromLocale(locale), language) << locale;
    }
}

TEST(DeviceTest, LanguageVariablesTakeTheirUsualPrecedence) {
    EXPECT_EQ(Device::Language(Table({{"LC_ALL", "ja_JP"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "zh_TW"}})),
              SystemLanguage::Japanese);
    // An empty LC_ALL counts as unset, so LC_MESSAGES decides, still ahead of LANG.
    EXPECT_EQ(Device::Language(Table({{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "zh_TW"}})),
              SystemLanguage::Korean);
    EXPECT_EQ(Device::Language(Table({{"LANG", "zh_TW.UTF-8"}})), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Device::Language(Table({})), SystemLanguage::English);
}

TEST(DeviceTest, DataFolderFromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string folder;
    };
    // The first usable variable wins. IDLETHROW_DATA_DIR is taken as it stands, while the other
    // two get a subfolder added. An empty value counts as unset, and a relative XDG_DATA_HOME is
    // passed over in favour of HOME.
    const std::vector<Case> cases = {
        {{{"IDLETHROW_DATA_DIR", "/d"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/d"},
        {{{"IDLETHROW_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/idlethrow"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}}, "/h/.local/share/idlethrow"},
        {{{"HOME", "/h"}}, "/h/.local/share/idlethrow"},
    };
    for (const Case& c : cases) {
        const Result<std::filesystem::path> folder = Device::DataFolder(Table(c.environment));
        ASSERT_TRUE(folder.Ok()) << folder.Error();
        EXPECT_EQ(folder.Value(), c.folder);
    }
}

TEST(DeviceTest, ModelAndSystemTextsAreNotEmpty) {
    EXPECT_FALSE(Device::Model().empty());
    // Ties this test to Linux: it fails on any system whose description lacks that word.
    EXPECT_NE(Device::OperatingSystem().find("Linux"), std::string::npos) << Device::OperatingSystem();
}

TEST(DeviceIdTest, CreatedOnceAndStableAcrossOpens) {
    TestFolder folder;
    // None of these three levels exists, so opening the id has to create them all. A first start
    // is normal and gives no warning.
    const std::filesystem::path data = folder.path() / "not" / "yet" / "there";
    const Result<DeviceId> first = DeviceId::Open(data);
    ASSERT_TRUE(first.Ok()) << first.Error();
    EXPECT_TRUE(first.Value().Warning().empty()) << first.Value().Warning();
    EXPECT_TRUE(DeviceId::IsWellFormed(first.Value().Value())) << first.Value().Value();
    // Index 14 is the first digit of the third group: eight digits, a dash, four digits and a dash
    // come before it.
    EXPECT_EQ(first.Value().Value()[14], '4');  // a random (version 4) id

    const Result<DeviceId> second = DeviceId::Open(data);
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.Value().Value(), first.Value().Value());
    EXPECT_TRUE(second.Value().Warning().empty());

    // No temporary files are left beside the kept one.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data)) ++files;
    EXPECT_EQ(files, 1u);
}

TEST(DeviceIdTest, DamagedFileGivesAFreshIdThatIsKept) {
    // Close misses count as damaged too: an id without dashes, one with upper-case letters, and
    // one whose last digit is a NUL. That one has the full 36 characters, so its length alone does
    // not give it away; the explicit size keeps the NUL in the string.
    const std::vector<std::string> damaged = {
        "",
        "not an id",
        "0123456789abcdef0123456789abcdef",
        "01234567-89AB-4def-8123-456789abcdef",
        std::string("01234567-89ab-4def-8123-456789abcde\0", 36),
        "\xFF\xFE\x00\x01",
    };
    for (const std::string& contents : damaged) {
        TestFolder folder;
        ASSERT_TRUE(WriteFileAtomically(folder.path() / DeviceId::kFileName, contents).Ok());
        const Result<DeviceId> opened = DeviceId::Open(folder.path());
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        EXPECT_TRUE(DeviceId::IsWellFormed(opened.Value().Value()));
        // Losing the old id is not an error, since Open still succeeds, but the warning has to say
        // so. The second opening below must be silent, as the new id has replaced the damaged
        // text.
        EXPECT_NE(opened.Value().Warning().find("damaged"), std::string::npos) << opened.Value().Warning();

        const Result<DeviceId> again = DeviceId::Open(folder.path());
        ASSERT_TRUE(again.Ok());
        EXPECT_EQ(again.Value().Value(), opened.Value().Value());
        EXPECT_TRUE(again.Value().Warning().empty());
    }
}

TEST(DeviceIdTest, KeptIdWithATrailingLineBreakIsRead) {
    TestFolder folder;
    const std::string id = "01234567-89ab-4def-8123-456789abcdef";
    // Line breaks at the end are not part of the id, so a file saved by a text editor does not
    // cost the player the id.
    ASSERT_TRUE(WriteFileAtomically(folder.path() / DeviceId::kFileName, id + "\r\n").Ok());
    const Result<DeviceId> opened = DeviceId::Open(folder.path());
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(opened.Value().Value(), id);
}

TEST(DeviceIdTest, TwoFreshMachinesGetDifferentIds) {
    TestFolder one;
    TestFolder two;
    const std::filesystem::path other = two.path() / "other";
    // Two separate folders play the two machines. `other` does not exist yet and is created on
    // opening.
    EXPECT_NE(DeviceId::Open(one.path()).Value().Value(), DeviceId::Open(other).Value().Value());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using testsupport::TestFolder;

// Well formed by the rules checked here: lower-case hex digits, dashes in place and a 4 at index
// 14. Tests that expect it back would otherwise get a fresh id.
constexpr const char* kKeptId = "01234567-89ab-4def-8123-456789abcdef";

// The second place of the id, in memory; `writable` false makes every write fail.
struct MemoryCopy {
    // An empty text means that there is no copy yet.
    std::string value;
    bool writable = true;
    int writes = 0;
    // Both functions hold a pointer to this object, so it must stay in place and outlive every
    // Open that is given them.
    DeviceId::Copy Copy() {
        return {.read = [this] { return value; },
                .write =
                    [this](const std::string& id) {
                        ++writes;
                        // A refused write leaves the old value and returns false, which is how
                        // Open learns that this place did not keep the id.
                        if (writable) value = id;
                        return writable;
                    }};
    }
};

// A file that cannot be read gives a text no id can equal, so a comparison fails with a readable
// message.
std::string FileText(const std::filesystem::path& folder) {
    const Result<std::string> text = ReadWholeFile(folder / DeviceId::kFileName);
    return text ? text.Value() : "(none)";
}

// Opens the id of a folder whose id file holds `file` (none when nullopt).
Result<DeviceId> OpenWith(const TestFolder& folder, const std::optional<std::string>& file, MemoryCopy& copy) {
    // With nullopt the write is skipped and the folder stays without an id file. The failure
    // returned here is one of the test's own setup and does not come from DeviceId.
    if (file && !WriteFileAtomically(folder.path() / DeviceId::kFileName, *file).Ok()) return Fail("no id file");
    return DeviceId::Open(folder.path(), copy.Copy());
}

// Each place is missing, damaged or good; a damaged place never makes a new player while the other
// still holds the id.
TEST(DeviceIdTest, ADamagedOrMissingPlaceIsRestoredFromTheOther) {
    // The same id in capitals is treated as damaged and not quietly accepted, so only one spelling
    // is ever in use.
    const std::string upper = "01234567-89AB-4DEF-8123-456789ABCDEF";
    const std::string truncated = std::string(kKeptId).substr(0, 20);
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nullopt: no file
        std::string copy;                 // "": none
        std::string warning;              // a part of Warning(); "" for none
    };
    // The file has the first say: if both places hold a good id but differ, the file's id stays
    // and the copy is overwritten with a warning. A copy that is merely missing is filled in
    // silently, whereas a missing file is reported. The garbage file text is built with its
    // length, as it starts with a NUL and would otherwise be empty.
    const Case cases[] = {
        {"both good", kKeptId, kKeptId, ""},
        {"copy missing", kKeptId, "", ""},
        {"copy upper-cased", kKeptId, upper, "the copy of the device id is damaged; restored from the id file"},
        {"copy garbage", kKeptId, "\xFF garbage", "the copy of the device id is damaged"},
        {"copy another id", kKeptId, "fedcba98-7654-4321-8123-456789abcdef", "differs from the id file"},
        {"file missing", std::nullopt, kKeptId, "is missing; restored from its copy"},
        {"file truncated", truncated, kKeptId, "is damaged; restored from its copy"},
        {"file upper-cased", upper, kKeptId, "is damaged; restored from its copy"},
        {"file garbage", std::string("\x00\xFF\x10", 3), kKeptId, "is damaged; restored from its copy"},
        {"file empty", "", kKeptId, "is damaged; restored from its copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        MemoryCopy copy{.value = c.copy};
        const Result<DeviceId> opened = OpenWith(folder, c.file, copy);
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        EXPECT_EQ(opened.Value().Value(), kKeptId);
        // The id was recovered and not created, so the player must not be taken for a new one.
        EXPECT_FALSE(opened.Value().Made());
        if (c.warning.empty()) {
            EXPECT_EQ(opened.Value().Warning(), "");
        } else {
            EXPECT_NE(opened.Value().Warning().find(c.warning), std::string::npos) << opened.Value().Warning();
        }
        EXPECT_EQ(copy.value, kKeptId);
        // Open writes the id with a line break at the end, while the good files of this test have
        // none. A missing break therefore proves that a good file was left untouched, and a
        // present one that the file was written anew. A nullopt file compares unequal to the id
        // and so expects the break.
        EXPECT_EQ(FileText(folder.path()), std::string(kKeptId) + (c.file == kKeptId ? "" : "\n"));

        // Both places agree now: the next start reads the id with nothing to mend.
        const Result<DeviceId> again = DeviceId::Open(folder.path(), copy.Copy());
        ASSERT_TRUE(again.Ok());
        EXPECT_EQ(again.Value().Value(), kKeptId);
        EXPECT_EQ(again.Value().Warning(), "");
    }
}

TEST(DeviceIdTest, ANewIdIsMadeOnlyWhenNeitherPlaceHoldsOneAndIsKeptInBoth) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::string copy;
    };
    // The damaged texts are hex digits but too short for an id, and no attempt is made to piece
    // one together from the two.
    const Case cases[] = {
        {"both gone", std::nullopt, ""},
        {"both damaged", "0123", "0123456789ABCDEF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        MemoryCopy copy{.value = c.copy};
        const Result<DeviceId> opened = OpenWith(folder, c.file, copy);
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        EXPECT_TRUE(opened.Value().Made());
        const std::string id = opened.Value().Value();
        EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
        EXPECT_NE(id, kKeptId);
        EXPECT_EQ(copy.value, id);
        EXPECT_EQ(FileText(folder.path()), id + "\n");
        // A warning belongs to an id that was lost. With no file and no copy this is simply a
        // first start, so the new id comes without one.
        EXPECT_EQ(opened.Value().Warning().empty(), !c.file.has_value()) << opened.Value().Warning();
    }
}

// A data folder that cannot be made (a file stands at its place) and a copy that cannot be written:
// a clear error, not a new id that is lost at exit. One place that keeps it is enough.
TEST(DeviceIdTest, AnIdThatNoPlaceCanKeepIsAnError) {
    TestFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.path() / "blocked", "a file, not a folder").Ok());
    // A folder cannot be created below a regular file, whatever rights the process has. Removing
    // write permission would not stop a test that runs as root.
    const std::filesystem::path unusable = folder.path() / "blocked" / "data";

    // With this copy neither place can take the id, so Open must fail: an id that lasts only for
    // this run would make a new player at every start.
    MemoryCopy readOnly{.value = "", .writable = false};
    const Result<DeviceId> none = DeviceId::Open(unusable, readOnly.Copy());
    ASSERT_FALSE(none.Ok());
    EXPECT_NE(none.Error().find("the device id cannot be kept in " + unusable.string()), std::string::npos)
        << none.Error();
    // Without a copy the file is the only place, and the outcome is the same.
    EXPECT_FALSE(DeviceId::Open(unusable).Ok());

    // The copy starts empty but accepts writes, so the new id has one place to live. That is
    // enough to succeed, with the unwritten file mentioned in the warning.
    MemoryCopy writable;
    const Result<DeviceId> copyOnly = DeviceId::Open(unusable, writable.Copy());
    ASSERT_TRUE(copyOnly.Ok()) << copyOnly.Error();
    EXPECT_TRUE(copyOnly.Value().Made());
    EXPECT_EQ(writable.value, copyOnly.Value().Value());
    EXPECT_NE(copyOnly.Value().Warning().find("device id file not written"), std::string::npos);
    // The next start finds it in the copy and keeps playing as the same player.
    const Result<DeviceId> next = DeviceId::Open(unusable, writable.Copy());
    ASSERT_TRUE(next.Ok());
    EXPECT_EQ(next.Value().Value(), copyOnly.Value().Value());
    // The id came from the copy, although the file still cannot be written.
    EXPECT_FALSE(next.Value().Made());

    TestFolder good;
    // The opposite case: the file takes the id and the copy refuses it. `readOnly` is still empty
    // here because its earlier write was refused, so the id made now is new.
    const Result<DeviceId> fileOnly = DeviceId::Open(good.path(), readOnly.Copy());
    ASSERT_TRUE(fileOnly.Ok()) << fileOnly.Error();
    EXPECT_NE(fileOnly.Value().Warning().find("could not be written"), std::string::npos);
}

}  // namespace
}  // namespace platform
