// Every text key the game's code asks for has an entry in the game's text table, with a text in
// each of the five languages; the messages once written in Korean whatever the language keep that
// Korean text.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "shell/localization_table.h"
#include "tests/shell/shell_fixture.h"

namespace {

// The game's folders (not engine/ or platform/, which know no texts).
constexpr const char* kGameFolders[] = {"state", "shell", "server", "startup", "combat", "growth", "social", "shop"};

// Collects the distinct keys by reading the sources as text. A key counts only when it is written
// whole between quotes, so one put together at run time is not seen, while one quoted in a comment
// is.
std::set<std::string> KeysInGameSources() {
    // The raw string needs its own delimiter because the pattern contains a bracket followed by a
    // quote, which would end a plain one.
    const std::regex key(R"re("((UI_[A-Z]+|DIALOG_[A-Z]+)_[0-9]{3})")re");
    std::set<std::string> keys;
    for (const char* folder : kGameFolders) {
        const std::filesystem::path root = std::filesystem::path(IDLETHROW_SOURCE_DIR) / folder;
        // The directory iterator throws on a missing folder, so such a folder is skipped.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string source = shelltest::ReadFile(entry.path().string());
            // The match iterator points into both source and key, so both must stay alive and
            // unchanged during the loop.
            for (auto match = std::sregex_iterator(source.begin(), source.end(), key);
                 match != std::sregex_iterator(); ++match) {
                keys.insert((*match)[1]);
            }
        }
    }
    return keys;
}

TEST(TextKeysTest, EveryKeyTheGameUsesHasFiveTexts) {
    const std::string table = shelltest::ReadFile(shelltest::GameDataPath("LocalizationText.xml"));
    ASSERT_FALSE(table.empty()) << "data/LocalizationText.xml is missing";
    const std::set<std::string> keys = KeysInGameSources();
    // Guards against a scan that finds nothing, which would make the loops below pass without a
    // check.
    ASSERT_GE(keys.size(), 15u) << "the scan finds the keys of the wallet, notice and count texts";
    for (const char* language : {"KR", "JP", "EN", "CHT", "CHS"}) {
        auto content = LocalizationTable::Parse(table, language);
        ASSERT_TRUE(content.Ok()) << content.Error();
        for (const std::string& key : keys) {
            const auto found = content.Value().find(key);
            // Stops the test at the first missing key, since found must not be dereferenced at the
            // end of the map.
            ASSERT_NE(found, content.Value().end()) << key << " has no " << language << " text";
            // Being in the map is not enough: an entry can also hold the marker text for an empty
            // or a duplicate key.
            EXPECT_NE(found->second, LocalizationTable::EmptyText(key)) << key << " " << language;
            EXPECT_NE(found->second, LocalizationTable::DuplicateText(key)) << key << " " << language;
        }
    }
}

TEST(TextKeysTest, MessagesOnceWrittenInKoreanInEveryLanguageKeepTheirKoreanWordForWord) {
    auto content =
        LocalizationTable::Parse(shelltest::ReadFile(shelltest::GameDataPath("LocalizationText.xml")), "KR");
    ASSERT_TRUE(content.Ok()) << content.Error();
    // Only the first entry spells out std::pair; the list's element type is deduced from it and
    // the bare braces follow.
    for (const auto& [key, text] : {std::pair{"UI_NOTICE_021", "결재 실패 오류 \n{0}"},
                                    {"UI_NOTICE_022", "복구할 데이터가 없습니다\n문의ID : [{0}]"},
                                    {"UI_NOTICE_023", "출석체크 로드 오류"},
                                    {"UI_ETC_132", "받는중..."}}) {
        const auto found = content.Value().find(key);
        ASSERT_NE(found, content.Value().end()) << key;
        // The comparison is exact: \n stands for a real line break, and {0} must still be there
        // unfilled.
        EXPECT_EQ(found->second, text) << key;
    }
}

}  // namespace
