/*
 * Drives the upgrade panel through its button handlers and compares the save record and the row
 * texts with fixed numbers. Each test writes levels, gold and dia straight into the record, which
 * redraws nothing by itself, then buys, calls Init or runs frames to make the panel act on them.
 * Prices follow from the level: attack costs 5 gold at level 1 and 500 at level 10, attack rate
 * 500 at level 1 and 2000 at level 2. A second fixture activates the panel and counts 0.025 s
 * frames to measure the pace of a held button.
 */
#include "growth/enhance_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/time.h"
#include "state/stat_calc.h"
#include "tests/growth/growth_scene_test.h"

namespace {

class EnhanceSystemTest : public growthtest::GrowthSceneTest {
  protected:
    EnhanceSystemTest() {
        // Low caps keep the maximum within a few purchases. The critical values are a base plus a
        // step per level, so critical level 5 gives 5 + 0.5 * 5 = 7.5.
        PlayerDefaultData& caps = player->defaultData;
        caps.StatusLevelMax_Attack = 20;
        caps.StatusLevelMax_Rate = 20;
        caps.StatusLevelMax_Cri = 20;
        caps.StatusLevelMax_Crid = 20;
        caps.StatusLevelMax_TotalD = 3;
        caps.Default_ATK_cri = 5;
        caps.AscentKcri = 0.5f;
        caps.Default_ATK_crid = 150;
        caps.AscentKcrid = 2;
    }

    // Rows come in the order attack, attack rate, critical, critical damage, total damage; the
    // first four are paid in gold, the last in dia.
    EnhanceGroup& Row(size_t i) { return *system->Groups()[i]; }

    EnhanceSystem* system = EnhanceSystem::Create(canvas);
};

TEST_F(EnhanceSystemTest, GoldUpgradesPayTheCostOfTheCurrentLevel) {
    record().Level_dmg = 10;
    const uint64_t cost = StatCalc::StatusUpgradeCost(record(), StatusType::ATK);
    ASSERT_EQ(cost, 500u);
    record().gold = cost;
    system->Btn_Enhance("ATK");

    EXPECT_EQ(record().Level_dmg, 11);
    EXPECT_EQ(record().gold, 0u);
    EXPECT_EQ(record().SpentGold, "500");
    EXPECT_EQ(record().AchRecord[2], 1);
    // The balance is now 0, so the purchase itself must have refreshed the row for the button to
    // be disabled.
    EXPECT_FALSE(Row(0).pivot->interactable);
    EXPECT_EQ(Row(0).Text_Level->text, Text("UI_DEFAULT_038") + " Lv. 11");
}

TEST_F(EnhanceSystemTest, ShortBalancesAndCapsChangeNothing) {
    struct Case {
        const char* type;
        int32_t level;
        uint64_t gold;
        int32_t dia;
    };
    // Gold cases sit one below the price (499 of 500) and the dia case one below ten. The two rows
    // at their caps have ample money, so only the cap can refuse them, and "HP" is no upgrade type
    // at all.
    const Case cases[] = {
        {"ATK", 10, 499, 0}, {"RATE", 2, 1999, 0},     {"CRI", 3, 8999, 0},   {"CRID", 1, 999, 0},
        {"TOTALD", 0, 0, 9}, {"ATK", 20, 1u << 30, 0}, {"TOTALD", 3, 0, 100}, {"HP", 1, 1u << 30, 100},
    };
    for (const Case& c : cases) {
        record() = PlayerSaveData();
        // The fresh record replaces the one the base fixture prepared, so the achievement counters
        // need their nine entries back before index 2 is read.
        record().AchRecord.assign(9, 0);
        const std::string type = c.type;
        // "HP" falls through to the total damage level, which must then stay at 1.
        int32_t* level = type == "ATK"    ? &record().Level_dmg
                         : type == "RATE" ? &record().Level_rate
                         : type == "CRI"  ? &record().Level_cri
                         : type == "CRID" ? &record().Level_crid
                                          : &record().Level_totalD;
        *level = c.level;
        record().gold = c.gold;
        record().dia = c.dia;
        system->Btn_Enhance(c.type);
        EXPECT_EQ(*level, c.level) << c.type;
        EXPECT_EQ(record().gold, c.gold) << c.type;
        EXPECT_EQ(record().dia, c.dia) << c.type;
        EXPECT_EQ(record().AchRecord[2], 0) << c.type;
    }
    // Checked once after the loop: no refused purchase may have played a sound.
    EXPECT_TRUE(backend.PlayedClips().empty());
}

TEST_F(EnhanceSystemTest, TotalDamageCostsTenDia) {
    record().dia = 10;
    system->Btn_Enhance("TOTALD");
    EXPECT_EQ(record().Level_totalD, 1);
    EXPECT_EQ(record().dia, 0);
    // Spent dia is recorded as a negative number, whereas spent gold is a positive decimal string.
    EXPECT_EQ(record().SpentDia, -10);
    EXPECT_EQ(record().AchRecord[2], 1);
}

TEST_F(EnhanceSystemTest, CriticalUpgradesSetTheCriticalValueFromTheNewLevel) {
    record().gold = 1'000'000;
    record().Level_cri = 4;
    // The stored values are deliberately far off. Adding one step to 999 or -1 would miss the
    // expected 7.5 and 164, so the upgrade has to compute them anew from levels 5 and 7.
    record().ATK_cri = 999;
    record().Level_crid = 6;
    record().ATK_crid = -1;
    system->Btn_Enhance("CRI");
    system->Btn_Enhance("CRID");
    EXPECT_FLOAT_EQ(record().ATK_cri, 5 + 0.5f * 5);
    EXPECT_FLOAT_EQ(record().ATK_crid, 150 + 2.0f * 7);
}

TEST_F(EnhanceSystemTest, RowsShowThePriceBelowTheCapAndMaxAtIt) {
    record().Level_rate = 2;
    // Exactly the price of attack rate at level 2: a balance equal to the price is enough, and the
    // price is shown shortened as "2a".
    record().gold = 2000;
    record().Level_cri = 2;
    record().Level_crid = 20;
    record().dia = 5;
    system->Init();

    EXPECT_EQ(Row(1).Text_Diff->text, Text("UI_DEFAULT_061"));
    EXPECT_EQ(Row(1).Text_Price->text, "2a");
    EXPECT_TRUE(Row(1).pivot->interactable);
    EXPECT_FALSE(Row(2).pivot->interactable);  // 4000 gold at level 2
    EXPECT_EQ(Row(3).Text_Diff->text, Text("UI_ETC_019"));
    EXPECT_EQ(Row(3).Text_Price->text, "-");
    EXPECT_FALSE(Row(3).pivot->interactable);
    EXPECT_EQ(Row(4).Text_Price->text, "10");
    EXPECT_FALSE(Row(4).pivot->interactable);
    EXPECT_EQ(Row(4).Text_Value->text, Text("UI_DEFAULT_042") + " 0%");
}

TEST_F(EnhanceSystemTest, TheUpgradeMarkFollowsWhetherAnyGoldLevelIsAffordable) {
    record().Level_dmg = 10;  // 500 gold
    record().Level_rate = 10;
    record().Level_cri = 10;
    record().Level_crid = 10;
    // One gold short of attack, the cheapest of the four at level 10, so the refused purchase must
    // leave the mark off.
    record().gold = 499;
    system->Btn_Enhance("RATE");
    EXPECT_FALSE(system->Spt_NewMark->activeSelf());
    // Brings the balance to exactly 500 through the HUD, with no call on the panel, so the mark
    // must follow the HUD's gold change.
    hud->ReAct_Gold(1, GoldChangeSign::positive);
    EXPECT_TRUE(system->Spt_NewMark->activeSelf());
}

TEST_F(EnhanceSystemTest, TheCheapestAffordableGoldLevelIsBought) {
    struct Case {
        int32_t atk, rate, cri, crid;
        uint64_t gold;
        bool bought;
        std::vector<int32_t> after;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1000, true, {2, 1, 1, 1}},      // 5 beats 500 and 1000
        {20, 1, 1, 1, 1000, true, {20, 2, 1, 1}},    // attack at its cap
        {20, 20, 2, 1, 1000, true, {20, 20, 2, 2}},  // 4000 is out of reach, 1000 is not
        {20, 20, 20, 20, 1u << 30, false, {20, 20, 20, 20}},
        {2, 2, 2, 2, 19, false, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        record().Level_dmg = c.atk;
        record().Level_rate = c.rate;
        record().Level_cri = c.cri;
        record().Level_crid = c.crid;
        record().gold = c.gold;
        // Enough dia for ten total damage levels. That level must still stay at 0, because this
        // purchase considers gold upgrades only.
        record().dia = 100;
        EXPECT_EQ(system->BuyCheapestAffordable(), c.bought);
        EXPECT_EQ((std::vector<int32_t>{record().Level_dmg, record().Level_rate, record().Level_cri,
                                        record().Level_crid}),
                  c.after);
        EXPECT_EQ(record().Level_totalD, 0);
    }
}

TEST_F(EnhanceSystemTest, TheStatusSheetShowsRageAndTheGoldBonusFactors) {
    bool rage = false;
    // The lambda reads the local by reference, so flipping the variable changes the mode for the
    // next refresh.
    player->isRageMode = [&rage] { return rage; };
    record().Bonus_Equip_Ability_point[static_cast<size_t>(StatusType::Cri)] = 3;
    system->RefreshStatus();
    const std::vector<engine::Text*>& sheet = system->group_Status_ATK.list;
    const std::string bonusCalm = sheet[6]->text;
    EXPECT_EQ(bonusCalm, "3%");
    const float damageBonusCalm = std::stof(sheet[9]->text);
    rage = true;
    system->RefreshStatus();
    EXPECT_EQ(sheet[6]->text, "6%");
    // Compared as a difference, because the calm value depends on other parts of the calculation;
    // rage adds 100 to it.
    EXPECT_FLOAT_EQ(std::stof(sheet[9]->text), damageBonusCalm + 100);

    struct Case {
        bool packageOnOffer;
        float goldBuff;
        const char* text;
    };
    // Two independent doublings: the package no longer on offer, and a gold buff above zero. Both
    // together give 100 * 2 * 2 = 400%. The buff's size does not scale the result, as 5 also only
    // doubles.
    const Case cases[] = {{true, 0, "100%"}, {true, 5, "200%"}, {false, 0, "200%"}, {false, 5, "400%"}};
    for (const Case& c : cases) {
        record().one_fastgrowth = c.packageOnOffer;
        record().BuffArray[2] = c.goldBuff;
        system->RefreshStatus();
        EXPECT_EQ(sheet[13]->text, c.text);
    }
}

TEST_F(EnhanceSystemTest, ThePanelStandsStillWhileCombatIsPaused) {
    combat->isCombatPause = true;
    record().Level_dmg = 7;
    system->Init();
    system->RefreshStatus();
    // Both texts are still empty from creation, which shows that neither call wrote anything
    // during the pause.
    EXPECT_TRUE(Row(0).Text_Level->text.empty());
    EXPECT_TRUE(system->group_Status_ATK.list[0]->text.empty());
}

// ----- Hold to repeat -----

class EnhanceButtonTest : public EnhanceSystemTest {
  protected:
    EnhanceButtonTest() {
        record().gold = 1'000'000'000;
        // The button works in its frame update, which needs an active panel.
        system->gameObject()->SetActive(true);
        RunFrames(4);  // the button's first rest runs out
    }

    // Frames until the next upgrade of attack (at most `limit`), or -1.
    int FramesToNextUpgrade(int limit = 40) {
        // The level is read at the call, so consecutive calls measure the gap between one upgrade
        // and the next. The default limit of 40 frames is one second.
        const int32_t before = record().Level_dmg;
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (record().Level_dmg != before) return frame;
        }
        return -1;
    }

    EnhanceButton* attack() { return system->buttons[0]; }
};

TEST_F(EnhanceButtonTest, AHeldButtonUpgradesAtAnAcceleratingPaceDownToEveryFiftiethOfASecond) {
    attack()->OnPointerDown();
    EXPECT_EQ(FramesToNextUpgrade(), 1);
    // Each rest is the interval after the upgrade, then one frame to act: 0.175, 0.1225, 0.08575,
    // 0.060025, then 0.05 s.
    struct Step {
        float interval;
        int frames;
    };
    // Each interval is 0.7 times the last until 0.7 * 0.060025 = 0.042 falls under the floor of
    // 0.05. Rests round up to whole frames: 0.1225 / 0.025 = 4.9 becomes 5, plus the acting frame
    // makes 6.
    const Step steps[] = {{0.175f, 8}, {0.1225f, 6}, {0.08575f, 5}, {0.060025f, 4}, {0.05f, 3}, {0.05f, 3}};
    for (const Step& s : steps) {
        EXPECT_NEAR(attack()->Interval, s.interval, 1e-6f);
        EXPECT_EQ(FramesToNextUpgrade(), s.frames) << s.interval;
    }
    attack()->OnPointerUp();
    EXPECT_EQ(FramesToNextUpgrade(), -1);
}

TEST_F(EnhanceButtonTest, AHeldButtonStopsAtTheCapAndWhenTheGoldRunsOut) {
    record().Level_dmg = 17;
    attack()->OnPointerDown();
    RunFrames(80);
    EXPECT_EQ(record().Level_dmg, 20);
    EXPECT_FALSE(system->group_ATK.pivot->interactable);

    record().Level_rate = 1;
    // Attack's button is still held, but at its cap it spends nothing, so the 2500 gold goes to
    // attack rate alone.
    record().gold = 500 + 2000;  // levels 1 and 2 of attack rate, not level 3
    system->buttons[1]->OnPointerDown();
    RunFrames(80);
    EXPECT_EQ(record().Level_rate, 3);
    EXPECT_EQ(record().gold, 0u);
}

TEST_F(EnhanceButtonTest, ATapUpgradesOnce) {
    attack()->myButton->Click();
    // The click only requests the upgrade; the level rises on the following frame.
    EXPECT_EQ(FramesToNextUpgrade(), 1);
    EXPECT_EQ(FramesToNextUpgrade(), -1);
    EXPECT_FALSE(attack()->isDown);
}

TEST_F(EnhanceButtonTest, AHeldPointerRepeatsUntilItIsReleased) {
    const engine::Vector2 onButton = attack()->myButton->transform().worldRect().center();
    engine::Input::HoldPointer(onButton);
    RunFrames(1);  // the press lands on the button
    const int32_t pressed = record().Level_dmg;
    RunFrames(40);
    // A loose lower bound: at the accelerating pace, five upgrades take 8 + 6 + 5 + 4 + 3 = 26 of
    // the 40 frames.
    EXPECT_GE(record().Level_dmg, pressed + 5) << "held for a second, the button repeats";
    engine::Input::ReleasePointer();
    RunFrames(1);
    const int32_t released = record().Level_dmg;
    RunFrames(40);
    EXPECT_EQ(record().Level_dmg, released);
    EXPECT_FALSE(attack()->isDown);
}

TEST_F(EnhanceButtonTest, APressRightAfterAnUpgradeWaitsForTheRestToRunOut) {
    attack()->myButton->Click();
    EXPECT_EQ(FramesToNextUpgrade(), 1);
    attack()->OnPointerDown();
    // Seven frames of the 0.175 s rest and one to act: a new press does not cut short the rest
    // left by the tap.
    EXPECT_EQ(FramesToNextUpgrade(), 8);
}

}  // namespace
