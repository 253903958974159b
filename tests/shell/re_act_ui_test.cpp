/*
 * Tests the wallet side of the HUD: gold, Dia and soul changes, potion counts, the stage label and
 * the potion purchase. A call on the HUD changes the player's record first, and the tests compare
 * that record with the labels, sounds, popups and achievement events that follow from it.
 * Purchases go through the message box, so the spending happens in the confirm click and not in
 * the call that makes the offer. The record is shared by reference, which lets a test set up a
 * balance or alter it halfway.
 */
#include "shell/re_act_ui.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/recording_audio_backend.h"
#include "shell/game_util_text.h"
#include "shell/notice.h"
#include "shell/sound.h"
#include "state/player_data.h"
#include "state/stat_calc.h"
#include "state/unit_math.h"
#include "tests/shell/shell_scene_test.h"

namespace {

// One reward popup, its fields in the order of the pushRewardPopup arguments. The defaulted
// comparison lets a test check all five texts at once.
struct Popup {
    std::string name, icon, amount, line1, line2;
    friend bool operator==(const Popup&, const Popup&) = default;
};

class ReActUITest : public shelltest::ShellSceneTest {
  protected:
    // English is set so that the texts can be compared literally. The potion and achievement lists
    // get their sizes here, since the tests address them by index.
    ReActUITest() {
        Localization::SetLanguage("EN");
        record().remain_potion = {0, 0, 0};
        record().AchRecord.assign(9, 0);
        hud->links.pushRewardPopup = [this](std::string name, std::string icon, std::string amount,
                                            std::string line1, std::string line2) {
            popups.push_back({name, icon, amount, line1, line2});
        };
        // Stores the row number of each raised achievement, so a test sees both which one was
        // raised and how often.
        player->achievementRaised.AddListener(
            [this](AchType row) { achievementRows.push_back(static_cast<int32_t>(row)); });
        hud->links.isCombatPause = [this] { return paused; };
    }

    PlayerSaveData& record() { return player->saveData(); }
    std::string GoldLabel() const { return hud->txt_PlayerGold.front()->text; }
    // Matches part of a clip name. Each comparison adds 0 or 1, so the result is the number of
    // matching clips.
    int PlayedCount(const std::string& clipPart) const {
        int count = 0;
        for (const std::string& clip : backend.PlayedClips())
            count += clip.find(clipPart) != std::string::npos;
        return count;
    }
    // Two calls of a sound within its lock play once; the wallet tests count calls, so let it pass.
    void PassSoundLock() { RunFrames(5); }

    engine::RecordingAudioBackend backend;
    // Members are built in the order they are written: the record, the sounds and the message box
    // exist before the HUD that works with them.
    PlayerData* player = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
    Sound* sound = Sound::Create(canvas);
    Notice* notice = Notice::Create(canvas);
    ReActUI* hud = ReActUI::Create(canvas);
    std::vector<Popup> popups;
    std::vector<int32_t> achievementRows;
    bool paused = false;
};

// The steps run on one balance: 500 - 100 = 400, then + 1,234,567 = 1,234,967, which is spent
// completely. Both totals then stand at 1,235,067, as gains and spends must match at a balance of
// zero. Spending 0 changes nothing.
TEST_F(ReActUITest, GoldGainsAndSpendsMoveTheBalanceAndTheTotalsTogether) {
    struct Step {
        uint64_t amount;
        GoldChangeSign sign;
        uint64_t gold;
        const char* got;
        const char* spent;
    };
    const Step steps[] = {
        {500, GoldChangeSign::positive, 500, "500", "0"},
        {100, GoldChangeSign::negative, 400, "500", "100"},
        {0, GoldChangeSign::negative, 400, "500", "100"},
        {1'234'567, GoldChangeSign::positive, 1'234'967, "1235067", "100"},
        {1'234'967, GoldChangeSign::negative, 0, "1235067", "1235067"},
    };
    for (const Step& s : steps) {
        hud->ReAct_Gold(s.amount, s.sign);
        EXPECT_EQ(record().gold, s.gold);
        EXPECT_EQ(record().GetGold, s.got);
        EXPECT_EQ(record().SpentGold, s.spent);
        // money and moneyStr repeat the gold balance and must be kept in step with it on each
        // change.
        EXPECT_EQ(record().money, s.gold);
        EXPECT_EQ(record().moneyStr, std::to_string(s.gold));
        EXPECT_EQ(GoldLabel(), UnitMath::ULongToText(s.gold));
    }
}

// The suffix moves one letter for each factor of 1000, so 1,234,567 is 1.23 with b. Further digits
// are cut off, not rounded: the largest 64-bit value begins with 18.446 and shows as 18.44f.
TEST_F(ReActUITest, TheGoldLabelsShowTheShortNumberText) {
    hud->txt_PlayerGold.push_back(canvas->AddComponent<engine::Text>());  // a second place showing gold
    hud->ReAct_Gold(1'234'567, GoldChangeSign::positive);
    for (engine::Text* label : hud->txt_PlayerGold) EXPECT_EQ(label->text, "1.23b");
    // The second gain is exactly what is missing to the maximum, so the sum reaches the top of the
    // range without passing it.
    hud->ReAct_Gold(std::numeric_limits<uint64_t>::max() - 1'234'567, GoldChangeSign::positive);
    EXPECT_EQ(GoldLabel(), "18.44f");
    hud->RefreshUnits();
    EXPECT_EQ(GoldLabel(), "18.44f") << "the big-number path writes the same text";
}

// Subtracting 150 from an unsigned 100 would wrap to a huge balance. The spend is cut to the 100
// that is there, and the total counts those 100, not the 150 asked for.
TEST_F(ReActUITest, AnOverspendEmptiesTheBalanceWithoutWrapping) {
    hud->ReAct_Gold(100, GoldChangeSign::positive);
    engine::LogCapture log;
    hud->ReAct_Gold(150, GoldChangeSign::negative);
    EXPECT_EQ(record().gold, 0u);
    EXPECT_EQ(record().SpentGold, "100") << "only what was there is counted as spent";
    EXPECT_EQ(record().moneyStr, "0");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(ReActUITest, AGainPastTheLargestBalanceStopsThere) {
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    hud->ReAct_Gold(max - 10, GoldChangeSign::positive);
    // Capturing starts after the first gain, so the one error line belongs to the gain that does
    // not fit. Of its 25 only 10 are credited, and the lifetime total grows by the same 10.
    engine::LogCapture log;
    hud->ReAct_Gold(25, GoldChangeSign::positive);
    EXPECT_EQ(record().gold, max);
    EXPECT_EQ(record().GetGold, std::to_string(max));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The text is rejected as a whole: the leading 12 is not used, so the result is 5 and not 17.
TEST_F(ReActUITest, AnUnreadableLifetimeSumCountsAsZero) {
    record().GetGold = "12abc";
    engine::LogCapture log;
    hud->ReAct_Gold(5, GoldChangeSign::positive);
    EXPECT_EQ(record().GetGold, "5");
    EXPECT_TRUE(log.Contains("GetGold", engine::LogLevel::Error));
}

// The lifetime sums are decimal texts of any size: the sum as the numbers add, past 64 bits too.
TEST_F(ReActUITest, LifetimeSumsAddAsDecimalNumbersOfAnySize) {
    // Leading zeros are dropped and a negative start is accepted: -5 + 10 = 5. The later cases sit
    // at the edge of 64 bits and beyond; the one made of nines needs a carry through every digit
    // and gains a place.
    const struct {
        const char* before;
        uint64_t gain;
        const char* after;
    } cases[] = {
        {"0", 7, "7"},
        {"0000123", 1, "124"},
        {"-5", 10, "5"},
        {"18446744073709551610", 5, "18446744073709551615"},
        {"18446744073709551615", 1, "18446744073709551616"},
        {"99999999999999999999999", 1, "100000000000000000000000"},
    };
    for (const auto& c : cases) {
        // The balance is emptied in each round so that its upper limit cannot cut the gain; only
        // the lifetime text is under test.
        record().gold = 0;
        record().GetGold = c.before;
        hud->ReAct_Gold(c.gain, GoldChangeSign::positive);
        EXPECT_EQ(record().GetGold, c.after) << c.before;
    }
}

TEST_F(ReActUITest, EveryGoldChangePlaysTheCoinAndUpdatesTheUpgradeMark) {
    std::vector<bool> marks;
    int panelRebuilds = 0;
    hud->links.showUpgradeMark = [&](bool shown) { marks.push_back(shown); };
    hud->links.upgradePanelChanged = [&] { ++panelRebuilds; };
    // The mark depends on whether the gold covers the cheapest of the four status upgrades. One
    // short of that cost gives false, the exact cost gives true, and spending 1 gives false again.
    const uint64_t cheapest = std::min({StatCalc::StatusUpgradeCost(record(), StatusType::ATK),
                                        StatCalc::StatusUpgradeCost(record(), StatusType::Rate),
                                        StatCalc::StatusUpgradeCost(record(), StatusType::Cri),
                                        StatCalc::StatusUpgradeCost(record(), StatusType::Crid)});
    // With a cost of 1 the first gain would be 0 and the steps below would lose their meaning.
    ASSERT_GT(cheapest, 1u);
    hud->ReAct_Gold(cheapest - 1, GoldChangeSign::positive);
    PassSoundLock();
    hud->ReAct_Gold(1, GoldChangeSign::positive);
    PassSoundLock();
    hud->ReAct_Gold(1, GoldChangeSign::negative);
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(panelRebuilds, 3);
    EXPECT_EQ(PlayedCount("get_coint"), 3) << "gains and spends alike";
}

TEST_F(ReActUITest, DiaAndSoulChangesKeepTheirSums) {
    struct Step {
        bool soul;
        int32_t n;
        int32_t balance, got, spent;
        const char* label;
    };
    // The sign of the number decides between gain and spend, and spends add up as negative
    // numbers: -10 - 20 - 25 = -55. The balance may fall below zero, here 20 - 25 = -5, but the
    // label then shows 0.
    const Step steps[] = {
        {false, 0, 0, 0, 0, "0"},        {false, 50, 50, 50, 0, "50"},   {false, -10, 40, 50, -10, "40"},
        {false, -20, 20, 50, -30, "20"}, {false, -25, -5, 50, -55, "0"}, {true, 50, 50, 50, 0, "50"},
        {true, -50, 0, 50, -50, "0"},
    };
    for (const Step& s : steps) {
        if (s.soul) {
            hud->ReAct_Soul(s.n);
            EXPECT_EQ(record().soul, s.balance);
            EXPECT_EQ(record().GetSoul, s.got);
            EXPECT_EQ(record().SpentSoul, s.spent);
            EXPECT_EQ(hud->txt_PlayerSoul.front()->text, s.label);
        } else {
            hud->ReAct_Dia(s.n);
            EXPECT_EQ(record().dia, s.balance);
            EXPECT_EQ(record().GetDia, s.got);
            EXPECT_EQ(record().SpentDia, s.spent);
            EXPECT_EQ(hud->txt_PlayerDia.front()->text, s.label);
        }
    }
    // The single entry in achievementRows also shows that the spend of 50 did not raise the event
    // a second time.
    EXPECT_EQ(record().AchRecord[7], 50) << "souls gained count for their achievement, spends do not";
    EXPECT_EQ(achievementRows, (std::vector<int32_t>{7}));
    EXPECT_EQ(PlayedCount("get_coint"), 0) << "no sound for Dia and souls";
}

// Each balance starts one step from its limit and is pushed by ten. Plain addition would overflow
// a signed integer, which is undefined behaviour in C++.
TEST_F(ReActUITest, BalancesStopAtTheEndsOfTheirRange) {
    record().dia = std::numeric_limits<int32_t>::max() - 1;
    hud->ReAct_Dia(10);
    EXPECT_EQ(record().dia, std::numeric_limits<int32_t>::max());
    record().soul = std::numeric_limits<int32_t>::min() + 1;
    hud->ReAct_Soul(-10);
    EXPECT_EQ(record().soul, std::numeric_limits<int32_t>::min());
}

// Refresh_PotionCount respects the pause, so the label is still empty after it. ReAct_potions
// writes the numbers regardless, because a potion used in that moment must show. The WB labels
// exist for the first two potions here and repeat their counts.
TEST_F(ReActUITest, PotionLabelsWaitWhileCombatIsPausedButNotAfterAUse) {
    record().remain_potion = {3, 4, 5};
    paused = true;
    hud->Refresh_PotionCount();
    EXPECT_EQ(hud->txt_posion_01_Quantity->text, "");
    hud->ReAct_potions();
    EXPECT_EQ(hud->txt_posion_01_Quantity->text, "3");
    EXPECT_EQ(hud->txt_posion_02_Quantity->text, "4");
    EXPECT_EQ(hud->txt_posion_03_Quantity->text, "5");
    EXPECT_EQ(hud->txt_posion_01_WB_Quantity->text, "3");
    EXPECT_EQ(hud->txt_posion_02_WB_Quantity->text, "4");
    EXPECT_EQ(PlayedCount("use_potion"), 1);

    record().remain_potion = {7, 8, 9};
    paused = false;
    hud->Refresh_PotionCount();
    EXPECT_EQ(hud->txt_posion_03_Quantity->text, "9");
}

// The record keeps stage 42 the whole time; the label changes only because the link now returns a
// name, which goes before the stage number.
TEST_F(ReActUITest, TheStageLabelShowsTheDungeonWhileInOne) {
    record().stage = 42;
    hud->ReAct_StageValue();
    EXPECT_EQ(hud->txt_StageValue->text, "42");
    hud->links.dungeonName = [] { return std::optional<std::string>("Goblin Chief"); };
    hud->ReAct_StageValue();
    EXPECT_EQ(hud->txt_StageValue->text, "Goblin Chief");
}

TEST_F(ReActUITest, TheCodexMarkShowsOnANewItem) {
    EXPECT_FALSE(hud->Mark_Index->activeSelf());
    hud->ReAct_GetNewItem();
    EXPECT_TRUE(hud->Mark_Index->activeSelf());
}

class PotionPurchaseTest : public ReActUITest {
  protected:
    // The two-button offer shows (a refusal shows one button).
    bool Offered() const { return notice->Group_Notice->activeSelf() && notice->CANCLE->gameObject()->activeSelf(); }
};

// A code is a colour, an underscore and a count above zero. The price is one Dia for each potion:
// RED_5 is offered with 5 Dia and refused with 4. An unknown colour, a missing count, letters, 0
// or a negative count lead to no offer however many Dia there are.
TEST_F(PotionPurchaseTest, OfferedOnlyForAKnownColourAndEnoughDia) {
    struct Case {
        int32_t dia;
        const char* code;
        bool offered;
    };
    const Case cases[] = {
        {5, "RED_5", true},     {4, "RED_5", false},    {100, "GREEN_10", true},
        {100, "BLUE_5", false}, {100, "RED", false},    {100, "RED_x", false},
        {100, "RED_0", false},  {100, "RED_-5", false}, {100, "YELLOW_1", true},
    };
    engine::LogCapture quiet;
    for (const Case& c : cases) {
        // Closed by hand before each case, so an offer left over from the last one cannot be taken
        // for a new one.
        notice->Group_Notice->SetActive(false);
        record().dia = c.dia;
        record().remain_potion = {1, 2, 3};
        hud->Purchase_potion(c.code);
        EXPECT_EQ(Offered(), c.offered) << c.code;
        // A known colour and count with too few diamonds is told why; a code that sells nothing is not.
        const bool refused = !c.offered && c.dia == 4;
        // The refusal is a visible box without a cancel button that carries the text for too few
        // diamonds. All three conditions together tell it apart from an offer and from no box at
        // all.
        const bool told = notice->Group_Notice->activeSelf() && !Offered() &&
                          notice->Btn_Notice_Text->text == GameUtil::TooFewDiamondsText();
        EXPECT_EQ(told, refused) << c.code;
        EXPECT_EQ(hud->txt_posion_01_Quantity->text, "1") << "the labels are refreshed in every case";
        EXPECT_EQ(record().dia, c.dia) << "nothing is spent before the confirm";
    }
}

TEST_F(PotionPurchaseTest, AConfirmedPurchaseSpendsAddsAndAnnounces) {
    record().dia = 25;
    hud->Purchase_potion("GREEN_10");
    // Two words of the message have no English text in the table and appear as missing-key texts.
    // They are part of the expected string, so adding those entries to the table changes this
    // comparison.
    EXPECT_EQ(
        notice->Btn_Notice_Text->text,
        "<color=cyan>10 Dia (10) -> UI_ETC_076[EN] No Text defiend</color> UI_ETC_059[EN] No Text defiend");
    notice->YES->Click();
    EXPECT_EQ(record().dia, 15);
    EXPECT_EQ(record().SpentDia, -10);
    EXPECT_EQ(record().remain_potion, (std::vector<int32_t>{0, 10, 0}));
    EXPECT_EQ(hud->txt_posion_02_Quantity->text, "10");
    // ASSERT ends the test here if no popup arrived; reading popups[0] from an empty vector would
    // be undefined behaviour.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].icon, "Img_speed_Portion");

    // The remaining 15 Dia pay for this second purchase, and the whole popup is compared to pin
    // down the place of each text in the argument list.
    hud->Purchase_potion("RED_5");
    notice->YES->Click();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1], (Popup{"Power Potion ", "Img_power_Portion", "Power Potion 5",
                                "Power Potion  UI_DEFAULT_033[EN] No Text defiend", ""}));
}

TEST_F(PotionPurchaseTest, CancelOrAShortBalanceAtConfirmBuysNothing) {
    record().dia = 5;
    hud->Purchase_potion("RED_5");
    notice->CANCLE->Click();
    EXPECT_EQ(record().dia, 5);

    // A new offer is needed because cancelling closed the first one. The balance is then lowered
    // behind its back, so the click must check the price again: 4 does not cover 5, and nothing is
    // spent, added or announced.
    hud->Purchase_potion("RED_5");
    record().dia = 4;  // spent elsewhere while the box was open
    engine::LogCapture log;
    notice->YES->Click();
    EXPECT_EQ(record().dia, 4);
    EXPECT_EQ(record().remain_potion[0], 0);
    EXPECT_TRUE(popups.empty());
}

// The record is written directly, without the wallet calls that update labels, so the first frame
// alone has to fill them. The soul balance of -3 shows as 0 here too.
TEST_F(ReActUITest, TheFirstFrameShowsTheRecordOnEveryLabel) {
    record().gold = 1'500'000;
    record().dia = 7;
    record().soul = -3;
    record().remain_potion = {1, 2, 3};
    record().stage = 12;
    RunFrames(1);
    EXPECT_EQ(GoldLabel(), UnitMath::FromULong(record().gold).unitStr());
    EXPECT_EQ(hud->txt_PlayerDia.front()->text, "7");
    EXPECT_EQ(hud->txt_PlayerSoul.front()->text, "0");
    EXPECT_EQ(hud->txt_posion_03_Quantity->text, "3");
    EXPECT_EQ(hud->txt_posion_02_WB_Quantity->text, "2");
    EXPECT_EQ(hud->txt_StageValue->text, "12");
}

}  // namespace
