#include "platform/device.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/device_id.h"
#include "platform/file_io.h"
#include "test_folder.h"

namespace platform {
namespace {

using testing::TestFolder;

EnvironmentLookup Table(std::map<std::string, std::string> values) {
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(std::string(name));
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

TEST(DeviceTest, LanguageFromLocale) {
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
    EXPECT_NE(Device::OperatingSystem().find("Linux"), std::string::npos) << Device::OperatingSystem();
}

TEST(DeviceIdTest, CreatedOnceAndStableAcrossOpens) {
    TestFolder folder;
    const std::filesystem::path data = folder.Path() / "not" / "yet" / "there";
    const Result<DeviceId> first = DeviceId::Open(data);
    ASSERT_TRUE(first.Ok()) << first.Error();
    EXPECT_TRUE(first.Value().Warning().empty()) << first.Value().Warning();
    EXPECT_TRUE(DeviceId::IsWellFormed(first.Value().Value())) << first.Value().Value();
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
        ASSERT_TRUE(WriteFileAtomically(folder.Path() / DeviceId::kFileName, contents).Ok());
        const Result<DeviceId> opened = DeviceId::Open(folder.Path());
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        EXPECT_TRUE(DeviceId::IsWellFormed(opened.Value().Value()));
        EXPECT_NE(opened.Value().Warning().find("damaged"), std::string::npos) << opened.Value().Warning();

        const Result<DeviceId> again = DeviceId::Open(folder.Path());
        ASSERT_TRUE(again.Ok());
        EXPECT_EQ(again.Value().Value(), opened.Value().Value());
        EXPECT_TRUE(again.Value().Warning().empty());
    }
}

TEST(DeviceIdTest, KeptIdWithATrailingLineBreakIsRead) {
    TestFolder folder;
    const std::string id = "01234567-89ab-4def-8123-456789abcdef";
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / DeviceId::kFileName, id + "\r\n").Ok());
    const Result<DeviceId> opened = DeviceId::Open(folder.Path());
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(opened.Value().Value(), id);
}

TEST(DeviceIdTest, TwoFreshMachinesGetDifferentIds) {
    TestFolder one;
    TestFolder two;
    const std::filesystem::path other = two.Path() / "other";
    EXPECT_NE(DeviceId::Open(one.Path()).Value().Value(), DeviceId::Open(other).Value().Value());
}

}  // namespace
}  // namespace platform
