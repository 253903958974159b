// Checks the game's text table as shipped in data/: its shape, its keys, and that the table dump's
// rows find their texts.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/text_table_reader.h"

namespace {

using tools_testing::TextEntry;
using tools_testing::TextTable;

const std::string kDataDir = std::string(IDLETHROW_SOURCE_DIR) + "/data/";
const std::vector<std::string> kLanguages = {"CHS", "CHT", "EN", "JP", "KR"};  // sorted
// Row fields of the table dump that hold text keys; a field may join several with ",".
const std::vector<std::string> kKeyFields = {"LocalizationTextKey", "etcValue", "SimpleExplanationLine_01",
                                             "SimpleExplanationLine_02", "SimpleExplanationLine_03"};
// A key list may name "null" for an empty line; legend rows follow their key with a percentage.
const std::string kNoKey = "null";

class ShippedTextTable : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        table_ = tools_testing::ReadTextTableFile(kDataDir + "LocalizationText.xml");
    }

    static std::set<std::string> Keys() {
        std::set<std::string> keys;
        for (const TextEntry& entry : table_.entries) keys.insert(entry.key);
        return keys;
    }

    static TextTable table_;
};

TextTable ShippedTextTable::table_;

TEST_F(ShippedTextTable, IsWellFormedAndHoldsOnlyEntries) {
    ASSERT_TRUE(table_.wellFormed) << table_.parseError;
    EXPECT_EQ(table_.rootName, "LocalizationText");
    EXPECT_TRUE(table_.otherNodes.empty());
    EXPECT_FALSE(table_.entries.empty());
}

TEST_F(ShippedTextTable, KeysAreNonEmptyAndUnique) {
    std::map<std::string, int> counts;
    for (const TextEntry& entry : table_.entries) ++counts[entry.key];
    EXPECT_EQ(counts.count(""), 0u);
    for (const auto& [key, count] : counts) EXPECT_EQ(count, 1) << key;
}

TEST_F(ShippedTextTable, EveryEntryHasItsFiveLanguagesOnceWithText) {
    for (const TextEntry& entry : table_.entries) {
        std::vector<std::string> languages = entry.languageOrder;
        std::sort(languages.begin(), languages.end());
        EXPECT_EQ(languages, kLanguages) << entry.key;
        for (const auto& [language, text] : entry.texts) {
            EXPECT_FALSE(text.empty()) << entry.key << " " << language;
            // Blanks at either end vanish in editors and sheets; formats must not rely on them.
            const bool padded =
                !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) != 0 ||
                                  std::isspace(static_cast<unsigned char>(text.back())) != 0);
            EXPECT_FALSE(padded) << entry.key << " " << language << ": \"" << text << "\"";
        }
    }
}

// "[N]" counts and "{0}"-style slots, in order of appearance.
std::vector<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\[N\]|\{\d+\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator();
         ++it) {
        found.push_back(it->str());
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(ShippedTextTable, EveryLanguageKeepsTheKoreanPlaceholders) {
    for (const TextEntry& entry : table_.entries) {
        const auto korean = entry.texts.find("KR");
        if (korean == entry.texts.end()) continue;  // reported by the five-languages test
        const std::vector<std::string> expected = Placeholders(korean->second);
        for (const auto& [language, text] : entry.texts) {
            EXPECT_EQ(Placeholders(text), expected) << entry.key << " " << language << ": " << text;
        }
    }
}

bool IsNumber(const std::string& piece) {
    return !piece.empty() &&
           std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every text key that a row of the dump names, with where it was found.
void CollectRowKeys(const nlohmann::json& node, const std::string& where,
                    std::map<std::string, std::string>& keys) {
    if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i)
            CollectRowKeys(node[i], where + "[" + std::to_string(i) + "]", keys);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [field, value] : node.items()) {
        if (value.is_string() && std::find(kKeyFields.begin(), kKeyFields.end(), field) != kKeyFields.end()) {
            const std::string pieces = value.get<std::string>();
            size_t start = 0;
            while (start <= pieces.size()) {
                const size_t end = std::min(pieces.find(',', start), pieces.size());
                const std::string piece = pieces.substr(start, end - start);
                if (!piece.empty() && piece != kNoKey && !IsNumber(piece))
                    keys.emplace(piece, where + "." + field);
                start = end + 1;
            }
        } else {
            CollectRowKeys(value, where, keys);
        }
    }
}

TEST_F(ShippedTextTable, EveryTextKeyOfTheTableDumpHasAnEntry) {
    std::ifstream in(kDataDir + "tables.json");
    ASSERT_TRUE(in) << "data/tables.json is missing";
    const nlohmann::json dump = nlohmann::json::parse(in);
    std::map<std::string, std::string> rowKeys;
    for (const auto& [table, rows] : dump.items()) CollectRowKeys(rows, table, rowKeys);
    ASSERT_FALSE(rowKeys.empty());
    const std::set<std::string> keys = Keys();
    for (const auto& [key, where] : rowKeys) EXPECT_TRUE(keys.count(key) != 0) << key << " (" << where << ")";
}

}  // namespace
