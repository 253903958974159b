// Entering a dungeon: the free entry once a day, the paid entry after it, the diamonds checked again at
// the confirm, entries refused while a dungeon runs or a stage starts, and the card walk.

#include "combat/combat_services.h"
#include "combat/enemy_receiver.h"
#include "shell/localization.h"
#include "tests/combat/dungeon_scene_test.h"

namespace combattest {
namespace {

using DungeonEntryTest = DungeonSceneTest;

// Drives the dungeon entry through the panel's cards and the message box, and reads the outcome
// from the player record and the combat state. An entry needs a free flag or enough diamonds, and
// is refused while a dungeon runs or a stage starts or clears. The later tests refresh the panel
// and check which table rows the cards take and what they show. Free flags, check list and
// diamonds live in the shared record, so tests that loop over cases set what they depend on again
// for each case. Expected texts mostly go through the localization keys, so they follow the
// current language.
std::string T(const char* key) {
    return Localization::GetText(key);
}

// The three cases walk down the button's choices: a free flag wins even with 0 diamonds, then 50
// diamonds pay the price of 50, then 49 are refused. Two buttons mean a real question; the refusal
// is a plain message with one button, and its YES enters nothing.
TEST_F(DungeonEntryTest, TheFightButtonOffersTheFreeEntryThenThePaidOneThenRefuses) {
    struct Case {
        const char* name;
        bool freeOpen;
        int32_t dia;
        bool twoButtons;
        bool enters;
        int32_t diaAfter;
    };
    const Case cases[] = {
        {"free entry open", true, 0, true, true, 0},
        {"free entry used, diamonds enough", false, kPrice, true, true, 0},
        {"free entry used, one diamond short", false, kPrice - 1, false, false, kPrice - 1},
    };
    StartStage(kLadderStage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFreeEntries(c.freeOpen);
        record().dia = c.dia;
        Card(0)->Btn_TryToDungeon();
        ASSERT_TRUE(notice->Group_Notice->activeSelf());
        EXPECT_EQ(notice->CANCLE->gameObject()->activeSelf(), c.twoButtons);
        if (!c.twoButtons) {
            EXPECT_NE(notice->Btn_Notice_Text->text.find(T("UI_DEFAULT_084")), std::string::npos);
        }
        notice->YES->Click();
        EXPECT_EQ(combat->isDungeonRunning(), c.enters);
        EXPECT_EQ(record().dia, c.diaAfter);
        // Holds in all three cases: the free entry uses its flag up, and the other two start with
        // it already used.
        EXPECT_FALSE(record().dr_freeEntrance_dungeon[0]);
        if (c.enters) {
            EXPECT_TRUE(combat->isCombatPause);
            EXPECT_FALSE(panel->pivot->activeSelf());
            for (EnemyReceiver* monster : combat->normals) EXPECT_FALSE(monster->gameObject()->activeSelf());
            // The run has to end before the next case, because a dungeon still running would
            // refuse that case's entry for the wrong reason.
            ASSERT_TRUE(RunUntilBackOnTheLadder());
        }
    }
}

// The fixture's 1000 diamonds cover the price, so the box asks for the payment instead of
// reporting a shortage. The price comes from RequireDia of row 0 and the name from its
// LocalizationTextKey.
TEST_F(DungeonEntryTest, ThePaidConfirmNamesThePriceAndTheDungeon) {
    SetFreeEntries(false);
    Card(0)->Btn_TryToDungeon();
    EXPECT_EQ(notice->Btn_Notice_Text->text, "<color=cyan>50</color> " + T("UI_DEFAULT_084") + " " +
                                                 T("UI_ETC_041") + "\n<color=cyan>" + T("T_DUNGEON_NAME_0") +
                                                 "</color> " + T("UI_ETC_053"));
}

// The balance is tested when the box opens and again at YES, since it can change in between. The
// second half covers repeated confirms: the first entry takes 50 of the 100 diamonds, and later
// ones must take nothing while that dungeon runs.
TEST_F(DungeonEntryTest, AConfirmChecksTheDiamondsAgainAndARepeatedOneSpendsOnce) {
    StartStage(kLadderStage);
    SetFreeEntries(false);
    record().dia = kPrice;
    Card(0)->Btn_TryToDungeon();
    record().dia = kPrice - 1;  // spent elsewhere while the box was open
    notice->YES->Click();
    EXPECT_FALSE(combat->isDungeonRunning());
    EXPECT_EQ(record().dia, kPrice - 1);
    EXPECT_TRUE(notice->Group_Notice->activeSelf()) << "the short-of-diamonds message";

    // Enough for two entries, so a second charge would show as 0 left and could not be hidden by a
    // shortage.
    record().dia = 2 * kPrice;
    Card(0)->EnterPaid();
    Card(0)->EnterPaid();
    RunSeconds(0.5f);
    // Card 1 gets an open free flag so that the check below can tell whether a refused paid entry
    // touches it.
    record().dr_freeEntrance_dungeon[1] = true;
    Card(1)->EnterPaid();
    EXPECT_EQ(record().dia, kPrice);
    EXPECT_TRUE(record().dr_freeEntrance_dungeon[1]) << "the refused entry keeps its free flag";
}

// With 0 diamonds only the free flag can let the player in.
TEST_F(DungeonEntryTest, TheFreeEntryIsTakenOnceADay) {
    StartStage(kLadderStage);
    record().dia = 0;
    Card(0)->EnterFree();
    // Waiting for the ladder makes the used flag the reason for the second refusal; before that,
    // the running dungeon would refuse it too.
    ASSERT_TRUE(RunUntilBackOnTheLadder());
    Card(0)->EnterFree();
    EXPECT_FALSE(combat->isDungeonRunning());
}

TEST_F(DungeonEntryTest, NoEntryWhileAStageStartsOrClears) {
    // Pointers to the two combat flags let one body test each alone: raise it, try to enter, lower
    // it again. The fixture starts with the free entries open, and the refusal must leave the flag
    // set, which also keeps the second pass meaningful.
    for (bool* flag : {&combat->isStageInitialize, &combat->isStageClearAnimate}) {
        *flag = true;
        Card(0)->EnterFree();
        *flag = false;
        EXPECT_FALSE(combat->isDungeonRunning());
        EXPECT_TRUE(record().dr_freeEntrance_dungeon[0]);
    }
}

// Card i takes row start + i, and the walk stops at the first row that the table, the check list
// or the free-entry list does not have. From start 1, cards 0 and 1 take rows 1 and 2, and card 2
// would need row 3 of a three-row table, so it is hidden. With start 3 both lists hold five
// entries, which leaves the table as the only limit. A negative start shows no card.
TEST_F(DungeonEntryTest, TheCardWalkEndsAtTheFirstRowMissingFromTheTableOrEitherRecordList) {
    struct Case {
        const char* name;
        int32_t start;
        size_t checkList;
        size_t freeList;
        std::array<bool, kRows> shown;
    };
    const Case cases[] = {
        {"all rows", 0, kRows, kRows, {true, true, true}},
        {"from the second row", 1, kRows, kRows, {true, true, false}},
        {"a short check list", 0, 2, kRows, {true, true, false}},
        {"a short free-entry list", 0, kRows, 1, {true, false, false}},
        {"past the table", 3, kRows + 2, kRows + 2, {false, false, false}},
        {"a negative start", -1, kRows, kRows, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cards behind the end of the walk are not touched by a refresh, so without this reset
        // they would carry their state over from the previous case.
        for (DungeonReceiver* card : panel->DungeonCard) card->gameObject()->SetActive(false);
        record().dungeon_CheckList.assign(c.checkList, 1);
        record().dr_freeEntrance_dungeon.assign(c.freeList, true);
        panel->Refresh_RecommandStage(c.start);
        for (size_t i = 0; i < kRows; ++i) EXPECT_EQ(Card(i)->gameObject()->activeSelf(), c.shown[i]) << i;
        // The guard also keeps c.start a valid index: in the cases with start 3 or -1 the first
        // card is hidden and the table is not read.
        if (c.shown[0]) {
            EXPECT_EQ(Card(0)->data, &dungeons->table[static_cast<size_t>(c.start)]);
        }
    }
}

// The record's dungeon_stage is the row of the first card. With 1, the cards take rows 1 and 2,
// and the third card finds no row 3. The fixture has already opened the window, so it is closed
// first to make the opening a real one.
TEST_F(DungeonEntryTest, OpeningTheWindowLaysTheCardsOutFromTheRecordsFirstRowAndClearsTheMark) {
    panel->Close();
    hud->Mark_Dungeon->SetActive(true);
    record().dungeon_stage = 1;
    hud->ReAct_Open(panel->pivot);
    EXPECT_TRUE(panel->pivot->activeSelf());
    EXPECT_EQ(Card(0)->data, &dungeons->table[1]);
    EXPECT_FALSE(Card(2)->gameObject()->activeSelf());
    EXPECT_FALSE(hud->Mark_Dungeon->activeSelf());
}

TEST_F(DungeonEntryTest, CardsAfterTheEndOfTheWalkKeepTheirState) {
    panel->Refresh_RecommandStage(0);
    // With one entry left in the check list, row 0 still passes and row 1 ends the walk. Card 1 is
    // hidden as the one that ends it, while card 2 is never reached and stays visible from the
    // first refresh.
    record().dungeon_CheckList.assign(1, 1);
    panel->Refresh_RecommandStage(0);
    EXPECT_TRUE(Card(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Card(1)->gameObject()->activeSelf()) << "the card that ends the walk";
    EXPECT_TRUE(Card(2)->gameObject()->activeSelf());
}

// The check value picks the marks and the reward: 0 shows the unlock mark, 2 the clear mark, 1
// neither. Diamonds are advertised until the dungeon is cleared, gold afterwards. The free flag
// independently decides between the fight text and the price.
TEST_F(DungeonEntryTest, ACardShowsItsPriceMarksAndRewardsByItsRecord) {
    struct Case {
        const char* name;
        int32_t check;
        bool freeOpen;
        bool unlockMark;
        bool clearMark;
        const char* rewardSprite;
    };
    const Case cases[] = {
        {"locked, free", 0, true, true, false, "Img_Dia(High)"},
        {"unlocked, paid", 1, false, false, false, "Img_Dia(High)"},
        {"cleared, paid", 2, false, false, true, "Img_Gold(High)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record().dungeon_CheckList.assign(kRows, c.check);
        SetFreeEntries(c.freeOpen);
        panel->Refresh_RecommandStage(0);
        DungeonReceiver* card = Card(0);
        EXPECT_EQ(card->Text_Fight->text, c.freeOpen ? T("UI_DEFAULT_063") : "");
        EXPECT_EQ(card->pivot_Spt_Dun_Price->activeSelf(), !c.freeOpen);
        if (!c.freeOpen) {
            EXPECT_EQ(card->Text_Dun_Price->text, "50");
        }
        EXPECT_EQ(card->Spt_UnlockMark->activeSelf(), c.unlockMark);
        EXPECT_EQ(card->Spt_ClearMark->activeSelf(), c.clearMark);
        EXPECT_EQ(card->Reward_Item_01_Image->sprite, CombatServices::SpriteName(c.rewardSprite));
        EXPECT_EQ(card->Reward_Item_01_Info_Text->text,
                  c.check == 2 ? "타입 : 금화" : "타입 : 다이아\n첫 클리어시 보상 확률 증가");
        // The 30 is RequireStage of row 0, not its RecommandStage, which is 40.
        EXPECT_EQ(card->Text_RecommandStage->text, "30 " + T("UI_ETC_031"));
    }
    // The second and third reward pictures stand for the row's first and second drop, and depend
    // on whether an item is set, not on its chance. Row 0 has no second item despite its 100 %,
    // and row 1 shows its second item although its chance is 0 %.
    EXPECT_TRUE(Card(0)->Reward_Item_02_Image->enabled());
    EXPECT_FALSE(Card(0)->Reward_Item_03_Image->enabled()) << "an empty drop shows no picture";
    EXPECT_FALSE(Card(1)->Reward_Item_02_Image->enabled());
    EXPECT_TRUE(Card(1)->Reward_Item_03_Image->enabled());
}

// The literals are spelled out here because the line must match in each language, for the diamond
// form (check 1) as well as the gold form (check 2). The card's text is compared only after a
// refresh under the new language.
TEST_F(DungeonEntryTest, TheRewardLineFollowsThePlayersLanguage) {
    struct Case {
        const char* language;
        int32_t check;
        const char* text;
    };
    const Case cases[] = {{"EN", 1, "Type: Diamonds\nBetter reward odds on the first clear"},
                          {"EN", 2, "Type: Gold"},
                          {"JP", 2, "タイプ : ゴールド"},
                          {"CHT", 1, "類型 : 鑽石\n首次通關時獎勵機率提高"},
                          {"CHS", 2, "类型 : 金币"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.check));
        Localization::SetLanguage(c.language);
        record().dungeon_CheckList.assign(kRows, c.check);
        panel->Refresh_RecommandStage(0);
        EXPECT_EQ(Card(0)->Reward_Item_01_Info_Text->text, c.text);
    }
}

TEST_F(DungeonEntryTest, TheBossInfoShowsTheBossAndOnlyTheDropsThatExist) {
    Card(0)->TouchShowDungeonInfo();
    // A reference into the panel, so the checks after the second touch see the refilled window.
    const BossInfo& info = panel->bossInfo;
    ASSERT_TRUE(info.pivot_BossInfo->activeSelf());
    EXPECT_EQ(info.BossInfo_ReqireStage->text, T("UI_ETC_069") + " : 30");
    EXPECT_EQ(info.BossInfo_Timer->text, T("UI_ETC_070") + " : 30");
    // The hit points come from RecommandStage (40), while the required stage above comes from
    // RequireStage (30).
    EXPECT_EQ(info.BossInfo_HP->text,
              T("UI_ETC_071") + " : " +
                  UnitMath::BigToText(UnitMath::StageMonsterHp(kRecommandStage, CombatType::Dungeon)));
    EXPECT_TRUE(info.BossInfo_GetableItem01.group->activeSelf());
    EXPECT_EQ(info.BossInfo_GetableItem01.GetPer->text, T("UI_ETC_072") + " 100.0%");
    // Row 0 gives its second drop a chance of 100 % but no item, so the group stays hidden.
    EXPECT_FALSE(info.BossInfo_GetableItem02.group->activeSelf());

    // A fractional limit keeps its decimal, while the whole 30 above is shown without one. Row 2
    // has no drops, so the first group, visible for card 0, must be hidden again.
    dungeons->table[2].TimeLimit = 25.5f;
    Card(2)->TouchShowDungeonInfo();
    EXPECT_EQ(info.BossInfo_Timer->text, T("UI_ETC_070") + " : 25.5");
    EXPECT_FALSE(info.BossInfo_GetableItem01.group->activeSelf());
}

}  // namespace
}  // namespace combattest
