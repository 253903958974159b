/*
 * Checks how a gift's action text is read and what it does to the player's record.
 * GiftAction::Parse turns the text into a kind and a number; MailGiftTest then wraps such texts in
 * a mail and passes them to GameUtil::ApplyMailGift, which credits goods, queues popups or opens a
 * panel. Its return value tells a refused text from an accepted one, and an accepted text may
 * still grant nothing. Tests that loop over cases share one record and popup queue, so they reset
 * what they compare.
 */
#include "state/gift_action.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/game_util_text.h"
#include "social/game_util_gift.h"
#include "tests/social/social_test_scene.h"

namespace socialtest {
namespace {

TEST(GiftActionText, ReadsKindAndNumberOrFails) {
    // The kind and number are compared only when ok is true; failing rows leave them blank.
    struct Case {
        const char* text;
        bool ok;
        const char* kind;
        int32_t n;
    };
    // The text is split at underscores: the second part is the kind, the third must be a whole
    // 32-bit integer, and further parts are ignored. 2147483647 is the largest value that fits and
    // one more fails. A space or trailing letter fails too, while a negative number parses and is
    // left to the code that applies the gift.
    const std::vector<Case> cases = {
        {"ACTION_DIA_5", true, "DIA", 5},
        {"X_SOUL_7", true, "SOUL", 7},  // part 0 is not examined
        {"ACTION_CS_199_extra", true, "CS", 199},
        {"ACTION_DIA_-100", true, "DIA", -100},
        {"ACTION_DIA_2147483647", true, "DIA", 2147483647},
        {"ACTION_DIA", false, "", 0},
        {"", false, "", 0},
        {"ACTION_DIA_", false, "", 0},
        {"ACTION_DIA_x", false, "", 0},
        {"ACTION_DIA_5x", false, "", 0},
        {"ACTION_DIA_ 5", false, "", 0},
        {"ACTION_DIA_2147483648", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto parsed = GiftAction::Parse(c.text);
        // Stops the test on a mismatch, so Value is not reached for a result that failed
        // unexpectedly.
        ASSERT_EQ(parsed.Ok(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(parsed.Value().kind, c.kind) << c.text;
        EXPECT_EQ(parsed.Value().n, c.n) << c.text;
    }
    EXPECT_EQ(GiftAction::Make(GiftAction::kEquip, 13), "ACTION_EQUIP_13");
}

class MailGiftTest : public SocialTestScene {
  protected:
    // Sends one action text through the mail path. The message is a fixed text, so a test can look
    // for it in the popup.
    bool Apply(const std::string& giftAction) {
        MAIL mail;
        mail.mailIndex = "m1";
        mail.mailMassage = "from the shop";
        mail.GiftAction = giftAction;
        return GameUtil::ApplyMailGift(mail);
    }
};

// A kind or package code that is not known is accepted but grants nothing: GOLD, the lower-case
// dia and code 300 return true with no goods and no popup. Kinds are therefore case-sensitive.
TEST_F(MailGiftTest, EachKindCreditsItsGoodsWithPopups) {
    struct Case {
        const char* gift;
        int32_t dia, soul, potionEach, row2Level;
        size_t popups;
    };
    // A potion gift adds its number to each of the three potion counts and queues three popups.
    // For equipment the number picks the row, not an amount: ACTION_EQUIP_2 raises row 2 by one
    // level.
    const std::vector<Case> cases = {
        {"ACTION_DIA_5", 5, 0, 0, 0, 1},   {"X_DIA_5", 5, 0, 0, 0, 1},
        {"ACTION_SOUL_7", 0, 7, 0, 0, 1},  {"ACTION_POTION_5", 0, 0, 5, 0, 3},
        {"ACTION_EQUIP_2", 0, 0, 0, 1, 1}, {"ACTION_GOLD_5", 0, 0, 0, 0, 0},
        {"ACTION_dia_5", 0, 0, 0, 0, 0},   {"ACTION_CS_300", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        // The cases share one record, so the goods and the popup queue are cleared before each
        // one.
        record().dia = 0;
        record().soul = 0;
        record().remain_potion = {0, 0, 0};
        record().EquipArray[2] = 0;
        while (!popup->queue().empty()) popup->NextPop();
        EXPECT_TRUE(Apply(c.gift));
        EXPECT_EQ(record().dia, c.dia);
        EXPECT_EQ(record().soul, c.soul);
        EXPECT_EQ(record().remain_potion, std::vector<int32_t>(3, c.potionEach));
        EXPECT_EQ(record().EquipArray[2], c.row2Level);
        EXPECT_EQ(PopupCount(), c.popups);
    }
}

TEST_F(MailGiftTest, DiamondPopupCarriesAmountAndMailMessage) {
    Apply("ACTION_DIA_250");
    // Must hold before front is called, which is undefined on an empty queue.
    ASSERT_EQ(PopupCount(), 1u);
    const GetItemData& head = popup->queue().front();
    EXPECT_EQ(head.spt_index, "Img_Dia(High)");
    EXPECT_EQ(head.name, GameUtil::DiaText(250));
    EXPECT_EQ(head.Line_01, "from the shop");
}

// Some of these fail to parse and others parse but are refused when applied: -100 is a readable
// number but no valid amount, and 24 is no equipment row, though package 202 reaches row 23. A
// refusal happens before any change, so the record needs no reset between cases.
TEST_F(MailGiftTest, BadTextsAreRefusedAndChangeNothing) {
    for (const char* gift :
         {"ACTION_DIA", "ACTION_DIA_x", "ACTION_DIA_-100", "ACTION_SOUL_-1", "ACTION_POTION_-5",
          "ACTION_EQUIP_24", "ACTION_EQUIP_-1", "ACTION_DIA_99999999999"}) {
        SCOPED_TRACE(gift);
        EXPECT_FALSE(Apply(gift));
        EXPECT_EQ(record().dia, 0);
        EXPECT_EQ(record().soul, 0);
        EXPECT_EQ(record().remain_potion, std::vector<int32_t>(3, 0));
        EXPECT_EQ(record().EquipArray, std::vector<int32_t>(kEquipRows, 0));
        EXPECT_EQ(PopupCount(), 0u);
    }
}

TEST_F(MailGiftTest, EquipmentGiftStopsAtTheTopLevel) {
    // One level below the top, so the first gift reaches kMaxLevel and the second has nowhere to
    // go. The second still queues its popup, hence two.
    record().EquipArray[2] = kMaxLevel - 1;
    Apply("ACTION_EQUIP_2");
    Apply("ACTION_EQUIP_2");
    EXPECT_EQ(record().EquipArray[2], kMaxLevel);
    EXPECT_EQ(PopupCount(), 2u);
}

// Row 13 is the pet row. The first gift raises it to level 1 and lists the pet as active; the
// second raises the level to 2 and must neither remove the pet nor list it twice.
TEST_F(MailGiftTest, AngelPetGiftPutsThePetInPlayButNeverTakesItOut) {
    Apply("ACTION_EQUIP_13");
    EXPECT_EQ(record().EquipArray[kPetRow], 1);
    EXPECT_EQ(record().List_activePet, std::vector<int32_t>{kPetRow});
    Apply("ACTION_EQUIP_13");
    EXPECT_EQ(record().EquipArray[kPetRow], 2);
    EXPECT_EQ(record().List_activePet, std::vector<int32_t>{kPetRow});
}

TEST_F(MailGiftTest, PackagesTakeTheirOfferAndGrantTheirGoods) {
    struct Case {
        int32_t code;
        // Points to the record's flag for the offer: true while it can be bought, false once
        // taken. It is null for codes without such an offer.
        bool PlayerSaveData::*flag;
        int32_t dia, soul, potionEach;
        // The row to inspect and the level expected there. Packages without equipment look at row
        // 0 and expect it untouched.
        int32_t row, rowLevel;
    };
    const std::vector<Case> cases = {
        {199, &PlayerSaveData::one_firstPurchase, 100, 0, 50, kPetRow, 1},
        {200, &PlayerSaveData::one_gooddealpackage, 1000, 1000, 0, 0, 0},
        {201, &PlayerSaveData::dr_goodgealtoday, 500, 1000, 100, 0, 0},
        {202, &PlayerSaveData::one_magiccloth, 1000, 0, 0, 23, 1},
        {203, &PlayerSaveData::one_fastgrowth, 1000, 0, 100, 0, 0},
        {204, &PlayerSaveData::one_autocombat, 1000, 0, 100, 0, 0},
        {205, &PlayerSaveData::dr_combatpackage, 500, 0, 500, 0, 0},
        {206, &PlayerSaveData::dr_rebirthpackage, 500, 3000, 0, 0, 0},
        {207, nullptr, 100, 0, 0, 0, 0},
        {212, nullptr, 15000, 0, 0, 0, 0},
        {213, nullptr, 0, 200, 0, 0, 0},
        {218, nullptr, 0, 30000, 0, 0, 0},
        {219, &PlayerSaveData::one_comandepackage, 1000, 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PlayerSaveData& data = record();
        data.dia = 0;
        data.soul = 0;
        data.remain_potion = {0, 0, 0};
        data.EquipArray.assign(kEquipRows, 0);
        // The offer is opened first, so finding it closed afterwards is the work of the gift.
        if (c.flag != nullptr) data.*(c.flag) = true;
        // Kept to show that no package changes the day's rebirth count, including 206, which
        // closes dr_rebirthpackage.
        const int32_t rebirths = data.dr_dailyRebirthCount;
        EXPECT_TRUE(Apply("ACTION_CS_" + std::to_string(c.code)));
        if (c.flag != nullptr) {
            EXPECT_FALSE(data.*(c.flag));
        }
        EXPECT_EQ(data.dia, c.dia);
        EXPECT_EQ(data.soul, c.soul);
        EXPECT_EQ(data.remain_potion, std::vector<int32_t>(3, c.potionEach));
        EXPECT_EQ(data.EquipArray[static_cast<size_t>(c.row)], c.rowLevel);
        EXPECT_EQ(data.dr_dailyRebirthCount, rebirths);
    }
    // This list is not reset between cases. Package 199 alone raises the pet row, so exactly one
    // entry remains, and the row 23 gift of package 202 adds none.
    EXPECT_EQ(record().List_activePet, std::vector<int32_t>{kPetRow});
}

// The flag does not guard the grant: two mails give 2 x 1000 diamonds and 2 x 100 of each potion,
// and the flag stays false instead of flipping back.
TEST_F(MailGiftTest, RepeatedPackageGrantsAgainAndKeepsTheOfferTaken) {
    Apply("ACTION_CS_203");
    Apply("ACTION_CS_203");
    EXPECT_FALSE(record().one_fastgrowth);
    EXPECT_EQ(record().dia, 2000);
    EXPECT_EQ(record().remain_potion, std::vector<int32_t>(3, 200));
}

TEST_F(MailGiftTest, PanelCodesOpenTheirPanelAndLeaveTheRecord) {
    // The time panel belongs to the settings screen; a bare object stands in for it.
    clock->Group_TimeData = scene.CreateObject("Group_TimeData", canvas);
    // Closed first, so the later check proves that the code opened it.
    clock->Group_TimeData->SetActive(false);
    Apply("ACTION_CS_998");
    EXPECT_TRUE(clock->Group_TimeData->activeSelf());
    // Each code opens its own panel: after 998 the recovery menu is still closed, and 999 opens
    // it.
    EXPECT_FALSE(recovery->isMenuOpen);
    Apply("ACTION_CS_999");
    EXPECT_TRUE(recovery->isMenuOpen);
    EXPECT_EQ(record().dia, 0);
    EXPECT_EQ(PopupCount(), 0u);
}

}  // namespace
}  // namespace socialtest
