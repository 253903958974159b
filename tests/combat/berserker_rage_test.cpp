/*
 * Fires shots into the rage gauge one point at a time and checks what the scene shows before,
 * during and after rage. The fixture hooks the look callback so that each switch is recorded, then
 * runs one frame. Tests fill the gauge with GetRage, let frames drain it, and compare the gauge
 * text, the recorded looks, the played clips and the attack value in the player's record.
 */
#include "combat/effects/berserker_rage.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/stat_calc.h"
#include "tests/combat/effects_scene_test.h"

namespace {

class BerserkerRageTest : public effectstest::EffectsSceneTest {
  protected:
    BerserkerRageTest() {
        rage->links.showRageLook = [this](bool on) { looks.push_back(on); };
        RunFrames(1);
    }

    void Fill(int shots) {
        for (int i = 0; i < shots; ++i) rage->GetRage(1);
    }
    // The last attack value the record would hold with rage on or off.
    uint64_t LastAttack(bool isRage) {
        // Works on a copy, so asking for either attack value leaves the record under test
        // unchanged.
        PlayerSaveData copy = record();
        StatCalc::RecalcAttack(copy, player->defaultData, isRage);
        return copy.dmg_ATK_last;
    }
    std::string RageText(const char* seconds) const {
        return Localization::GetText(BerserkerRage::kRageLabelKey) + " " + seconds;
    }

    BerserkerRage* rage = effects.rage;
    std::vector<bool> looks;
};

TEST_F(BerserkerRageTest, TheGaugeStartsEmptyAndCountsShots) {
    EXPECT_EQ(rage->br_Value->text, "0 / 500");
    Fill(137);
    EXPECT_EQ(rage->br_Value->text, "137 / 500");
    EXPECT_FALSE(rage->isBerserkerRageMode);
}

TEST_F(BerserkerRageTest, TheFiveHundredthShotStartsRageWithItsLookSoundAndAttack) {
    const uint64_t normal = record().dmg_ATK_last;
    Fill(499);
    EXPECT_FALSE(rage->isBerserkerRageMode);
    EXPECT_EQ(Plays("sfx_rage_mode_start"), 0);

    Fill(1);
    EXPECT_TRUE(rage->isBerserkerRageMode);
    EXPECT_EQ(rage->br_Value->text, RageText("10"));
    EXPECT_EQ(looks, std::vector<bool>{true});
    EXPECT_EQ(Plays("sfx_rage_mode_start"), 1);
    EXPECT_EQ(record().dmg_ATK_last, LastAttack(true));
    EXPECT_GT(record().dmg_ATK_last, normal);
    // isRageMode is a callable stored on the player, so this checks that it is set before the next
    // line calls it.
    ASSERT_TRUE(player->isRageMode);
    EXPECT_TRUE(player->isRageMode());
}

TEST_F(BerserkerRageTest, ShotsDuringRageAddNothing) {
    Fill(500);
    RunFrames(40);
    const float drained = rage->value;
    Fill(50);
    EXPECT_EQ(rage->value, drained);
}

TEST_F(BerserkerRageTest, RageDrainsOverItsLengthThenTheNormalLookAndAttackReturn) {
    const uint64_t normal = record().dmg_ATK_last;
    Fill(500);
    // The gauge drains fully in 10 s, so 160 frames of 0.025 s leave 6 s on the label.
    RunFrames(160);  // 4 s
    EXPECT_EQ(rage->br_Value->text, RageText("6"));
    RunFrames(238);
    EXPECT_TRUE(rage->isBerserkerRageMode) << "still on a frame before 10 s";
    // 398 frames make 9.95 s and 401 make 10.025 s, which leaves a frame on either side for
    // rounding.
    RunFrames(3);
    EXPECT_FALSE(rage->isBerserkerRageMode);
    EXPECT_EQ(rage->br_Value->text, "0 / 500");
    EXPECT_EQ(looks, (std::vector<bool>{true, false}));
    EXPECT_EQ(record().dmg_ATK_last, normal);
    EXPECT_FALSE(player->isRageMode());

    Fill(1);
    EXPECT_EQ(rage->br_Value->text, "1 / 500") << "filling again from 0";
}

TEST_F(BerserkerRageTest, TheDrainGoesOnWhileCombatIsPaused) {
    Fill(500);
    combat->isCombatPause = true;
    RunFrames(401);
    EXPECT_FALSE(rage->isBerserkerRageMode);
}

TEST_F(BerserkerRageTest, AFrameThatDrainsPastZeroEndsRageAtZero) {
    Fill(500);
    // One frame of 11 s overshoots the 10 s drain, and the value must stop at 0 instead of going
    // negative.
    scene.Frame(11);
    EXPECT_FALSE(rage->isBerserkerRageMode);
    EXPECT_EQ(rage->value, 0);
    EXPECT_EQ(rage->br_Value->text, "0 / 500");
}

TEST_F(BerserkerRageTest, AtSixtyFramesASecondRageAlsoLastsTenSeconds) {
    Fill(500);
    // 598 frames at 1/60 s are about 9.97 s, and three more reach about 10.02 s.
    RunFrames(598, 1.0f / 60);
    EXPECT_TRUE(rage->isBerserkerRageMode);
    RunFrames(3, 1.0f / 60);
    EXPECT_FALSE(rage->isBerserkerRageMode);
}

}  // namespace
