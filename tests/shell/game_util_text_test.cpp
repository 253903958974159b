/*
 * Checks the helpers that build display texts: filling the [N] placeholder, cutting and prefixing
 * localized texts, picking a shop card's line and composing an ability line. The expected strings
 * are English, so the fixture sets the language before a test body runs. For the ability tests it
 * also holds a player record and one Equip row. AbilityLine gets only the row and an index, yet
 * its result follows the owned level written to that record.
 */
#include "shell/game_util_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/log.h"
#include "state/equip.h"
#include "state/player_data.h"
#include "state/shop_card.h"
#include "tests/shell/shell_scene_test.h"

namespace {

class GameUtilTextTest : public shelltest::ShellSceneTest {
  protected:
    GameUtilTextTest() { Localization::SetLanguage("EN"); }

    PlayerData* player = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
};

TEST_F(GameUtilTextTest, CountTextsFillEveryPlaceholder) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // ReplaceCount takes the count first, ReplaceCountIn the text first. Only an exact [N] is
    // replaced: in "[N]x[N][N" the two complete ones become 7 and the unclosed "[N" stays, as do a
    // lower-case or spaced one.
    const Case cases[] = {
        {GameUtil::DiaText(300), "300 Dia (300)"},  // the fixture's text holds "[N]" twice
        {GameUtil::SoulText(-5), "-5 Souls"},
        {GameUtil::PotionText(0), "0 Potions"},
        {GameUtil::ReplaceCount(7, "[N]x[N][N"), "7x7[N"},
        {GameUtil::ReplaceCountIn("no count", 7), "no count"},
        {GameUtil::ReplaceCountIn("[N]", 2147483647), "2147483647"},
        {GameUtil::ReplaceCount(1, "[n] [ N]"), "[n] [ N]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(GameUtilTextTest, TextBeforeBracketAndPrefix) {
    EXPECT_EQ(GameUtil::TextBeforeBracket("UI_ETC_075"), "Power Potion ")
        << "the blank before the bracket stays";
    // A text without a bracket comes back whole.
    EXPECT_EQ(GameUtil::TextBeforeBracket("UI_NOTICE_001"), "Notice");
    EXPECT_EQ(GameUtil::TextBeforeBracket("UI_ETC_123"), "") << "a text that opens with a bracket";
    EXPECT_EQ(GameUtil::PrefixText("100 Dia"), "[Reward] 100 Dia");
}

TEST_F(GameUtilTextTest, ShopCardLinesTakeTheirCountsFromTheCard) {
    ShopCard card;
    card.Gift_Dia = 120;
    card.Gift_Soul = 30;
    card.Gift_Potion = 5;
    card.etcValue = "7 days";
    struct Case {
        const char* text;
        const char* key;
        const char* expected;
    };
    // The first three keys fill their own text with a number from the card, and passing "ignored"
    // shows that the first argument plays no part. UI_ETC_058 fills the passed text instead, with
    // a string, so "7 days" can stand where the others have a number.
    const Case cases[] = {
        {"ignored", "UI_ETC_054", "120 Dia (120)"},
        {"ignored", "UI_ETC_055", "30 Souls"},
        {"ignored", "UI_ETC_056", "5 Potions"},
        {"Lasts [N]", "UI_ETC_058", "Lasts 7 days"},
        {"ignored", "", ""},
        {"ignored", "UI_NOTICE_001", "Notice"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtil::ShopCardText(c.text, c.key, card), c.expected) << c.key;

    card.etcValue.clear();
    EXPECT_EQ(GameUtil::ShopCardText("Lasts [N]", "UI_ETC_058", card), "Extra [N]")
        << "without an etcValue the key's own text";
}

class AbilityLineTest : public GameUtilTextTest {
  protected:
    AbilityLineTest() {
        row.IndexOfList = 0;
        row.MaxLevel = 10;
        // Index 0 is rewritten by SetFirst, index 1 serves the locked case, and index 2 is the
        // first one out of range.
        row.List_ability.resize(2);
        // The owned level sits at position IndexOfList; 0 means not owned.
        player->saveData().EquipArray = {0};
    }

    Ability& First() { return row.List_ability[0]; }
    void SetFirst(StatusType status, OperationType operation, float base, float perLevel) {
        // Clears the whole ability, so a level limit from an earlier case cannot carry over. A
        // test that sets a limit has to do so after this call.
        First() = {};
        First().status = status;
        First().operation = operation;
        First().Default_Status_Value = base;
        First().Level_Per_Status = perLevel;
    }
    void Own(int32_t level) { player->saveData().EquipArray[0] = level; }

    Equip row;
};

TEST_F(AbilityLineTest, LinesByOperationStatusAndOwnership) {
    struct Case {
        StatusType status;
        OperationType operation;
        float base;
        float perLevel;
        // Decides only the growth part. The value itself is base + perLevel for level 1 in each
        // case: 5 + 1 gives 6 whether 0, 3 or 10 is owned.
        int32_t owned;
        const char* expected;
    };
    // Percent values are rounded down, not towards zero: -20 + 2.9 = -17.1 shows as -18, and 10.7
    // + 5.2 = 15.9 as 15. Crid shows a percent sign even with Plus or Minus. Large plain values
    // are shortened: 1500 + 520 = 2020 becomes 2.02a, and 1 + 1000 = 1001 becomes 1a.
    const Case cases[] = {
        // Not owned: the growth text is there, both fields empty.
        {StatusType::ATK, OperationType::Rate, 5, 1, 0, "Attack +6%<color=#2AFF00> </color>"},
        // Owned below MaxLevel: one more level's worth.
        {StatusType::ATK, OperationType::Rate, 5, 1, 3, "Attack +6%<color=#2AFF00> +1</color>"},
        // At MaxLevel: no growth text.
        {StatusType::ATK, OperationType::Rate, 5, 1, 10, "Attack +6%"},
        {StatusType::Rate, OperationType::Rate, -20, 2.9f, 10, "Attack Speed -18%"},
        {StatusType::Crid, OperationType::Plus, 10.7f, 5.2f, 10, "Critical Damage +15%"},
        {StatusType::Crid, OperationType::Minus, 10, 5, 10, "Critical Damage -15%"},
        {StatusType::ATK, OperationType::Plus, 1500, 520, 10, "Attack +2.02a"},
        {StatusType::BossTime, OperationType::Plus, 2, 0, 10, "Attack Speed +2"},
        {StatusType::Cri, OperationType::Plus, 2, 0, 10, "UI_DEFAULT_040[EN] No Text defiend +2"},
        {StatusType::ATK, OperationType::Plus, 1, 1000, 2, "Attack +1a<color=#2AFF00> +1a</color>"},
    };
    for (const Case& c : cases) {
        SetFirst(c.status, c.operation, c.base, c.perLevel);
        Own(c.owned);
        EXPECT_EQ(GameUtil::AbilityLine(row, 0), c.expected) << c.expected;
    }
}

TEST_F(AbilityLineTest, TheShownLevelFollowsALowLevelLimit) {
    struct Case {
        bool limited;
        int32_t levelMax;
        const char* expected;
    };
    // With a base of 10 and a step of 5 the number gives away the level used: 15 is level 1, 5 is
    // level -1.
    const Case cases[] = {
        {false, 0, "Attack +15"},  // level 1
        {true, 1, "Attack +15"},   // limit 1: level 1
        {true, 0, "Attack +15"},   // a level of 0 counts as 1
        {true, -1, "Attack +5"},   // 10 + 5 x -1
        {true, 5, "Attack +15"},   // a limit above 1 leaves level 1
    };
    for (const Case& c : cases) {
        SetFirst(StatusType::ATK, OperationType::Plus, 10, 5);
        First().isLevelLimit = c.limited;
        First().Level_Max = c.levelMax;
        // Level 10 equals MaxLevel, so no growth text follows the value.
        Own(10);
        EXPECT_EQ(GameUtil::AbilityLine(row, 0), c.expected) << c.levelMax;
    }
}

TEST_F(AbilityLineTest, LockedMissingAndUnreadableAbilities) {
    row.List_ability[1].isLock = true;
    EXPECT_EQ(GameUtil::AbilityLine(row, 1), "null");

    // Capturing starts after the locked lookup, so both counted errors belong to indexes 2 and -1.
    engine::LogCapture log;
    EXPECT_EQ(GameUtil::AbilityLine(row, 2), "null");
    EXPECT_EQ(GameUtil::AbilityLine(row, -1), "null");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);

    SetFirst(StatusType::ATK, OperationType::Plus, std::numeric_limits<float>::infinity(), std::nanf(""));
    Own(10);
    EXPECT_EQ(GameUtil::AbilityLine(row, 0), "Attack +0") << "values that are not finite count as 0";

    // EquipArray has one element, so the level lookup must check its size before reading. The line
    // then looks as it does for level 0, with both growth fields empty.
    row.IndexOfList = 5;  // the record holds no level for this row: not owned
    EXPECT_EQ(GameUtil::AbilityLine(row, 0), "Attack +0<color=#2AFF00> </color>");
}

}  // namespace
