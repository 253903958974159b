/*
 * Checks how using a potion changes the stock, the buff time, the use counter, the HUD label, the
 * particles and the sound. Each test starts from a fresh scene that has run one frame, edits the
 * record or the tables where its case needs it, and then calls UsePotion or AutoUsePotion. The two
 * differ when nothing is left: UsePotion still refreshes the label and plays the sound, while
 * AutoUsePotion stays silent. The tests count on a stock of three of each kind.
 */
#include "combat/effects/player_use.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/log.h"
#include "state/stat_calc.h"
#include "tests/combat/effects_scene_test.h"

namespace {

constexpr const char* kPotionSound = "sfx_use_potion";

class PlayerUseTest : public effectstest::EffectsSceneTest {
  protected:
    PlayerUseTest() { RunFrames(1); }

    int32_t used() { return record().AchRecord[PlayerUse::kPotionsUsedCounter]; }

    PlayerUse* use = effects.use;
};

// One case for each potion kind. The member pointers name the particle system and the label
// without an object, because the cases are built before the fixture exists.
struct KindCase {
    int32_t kind;
    engine::ParticleSystem* PlayerUse::*effect;
    engine::Text* ReActUI::*label;
};

class PotionKindTest : public PlayerUseTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PotionKindTest, AHeldPotionStartsItsBuffForTheRowsLength) {
    const KindCase c = GetParam();
    const auto k = static_cast<size_t>(c.kind);
    // The length is written into the table row, so finding 45 in BuffArray shows that the buff
    // time is taken from remainTime_max.
    items->buffs[k].remainTime_max = 45;
    std::vector<int32_t> achievementRows;
    player->achievementRaised.AddListener(
        [&](AchType row) { achievementRows.push_back(static_cast<int32_t>(row)); });

    use->UsePotion(c.kind);
    EXPECT_EQ(record().remain_potion[k], 2);
    EXPECT_EQ(record().BuffArray[k], 45);
    EXPECT_EQ(used(), 1);
    EXPECT_EQ(achievementRows, std::vector<int32_t>{PlayerUse::kPotionsUsedCounter});
    EXPECT_TRUE((use->*c.effect)->isPlaying());
    EXPECT_EQ((hud->*c.label)->text, "2");
    EXPECT_EQ(Plays(kPotionSound), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PotionKindTest,
    ::testing::Values(KindCase{0, &PlayerUse::ps_RedPotion, &ReActUI::txt_posion_01_Quantity},
                      KindCase{1, &PlayerUse::ps_GreenPotion, &ReActUI::txt_posion_02_Quantity},
                      KindCase{2, &PlayerUse::ps_YellowPotion, &ReActUI::txt_posion_03_Quantity}));

TEST_F(PlayerUseTest, APotionWhileItsBuffRunsChangesNothing) {
    use->UsePotion(1);
    RunFrames(8);
    const float left = record().BuffArray[1];
    // The first potion's effect is stopped by hand. Otherwise it could still be playing at the
    // check below and hide whether the second call started it.
    use->ps_GreenPotion->Stop(true);

    use->UsePotion(1);
    EXPECT_EQ(record().remain_potion[1], 2);
    EXPECT_EQ(record().BuffArray[1], left);
    EXPECT_EQ(used(), 1);
    EXPECT_FALSE(use->ps_GreenPotion->isPlaying());
    EXPECT_EQ(Plays(kPotionSound), 1);
}

TEST_F(PlayerUseTest, AButtonWithNoPotionLeftOnlyRefreshesTheLabelsWithTheSound) {
    record().remain_potion[0] = 0;
    use->UsePotion(0);
    EXPECT_EQ(record().remain_potion[0], 0);
    EXPECT_EQ(record().BuffArray[0], 0);
    EXPECT_EQ(used(), 0);
    EXPECT_EQ(hud->txt_posion_01_Quantity->text, "0");
    EXPECT_EQ(Plays(kPotionSound), 1);
}

TEST_F(PlayerUseTest, AutomaticUseWithNoPotionLeftOrItsBuffRunningDoesNothing) {
    record().remain_potion[0] = 0;
    record().BuffArray[1] = 5;
    for (int frame = 0; frame < 20; ++frame) {
        use->AutoUsePotion(0);
        use->AutoUsePotion(1);
        RunFrames(1);
    }
    EXPECT_EQ(Plays(kPotionSound), 0);
    EXPECT_EQ(record().BuffArray[0], 0);
    EXPECT_EQ(record().remain_potion[1], 3);

    // Kind 2 has stock and no running buff, so the same call does use it. This shows that the
    // silence above came from the conditions.
    use->AutoUsePotion(2);
    EXPECT_EQ(record().remain_potion[2], 2);
    EXPECT_EQ(record().BuffArray[2], kBuffLength);
    EXPECT_EQ(Plays(kPotionSound), 1);
}

TEST_F(PlayerUseTest, TheGreenPotionRearmsTheAttackTimerWithTheShorterInterval) {
    const float before = StatCalc::Cal_PlayerAttackRate(record(), player->defaultData);
    combat->AutoAtkTimer = 0.9f;
    use->UsePotion(1);
    const float after = StatCalc::Cal_PlayerAttackRate(record(), player->defaultData);
    EXPECT_LT(after, before);
    // No frame runs between the potion and this check, so the timer still holds the full new
    // interval and can be compared exactly.
    EXPECT_EQ(combat->AutoAtkTimer, after);
}

TEST_F(PlayerUseTest, OnlyTheAttackPotionRecomputesTheAttack) {
    // Kind 2 has to go first: once kind 0 has raised the attack, this value no longer serves as
    // the reference.
    const uint64_t normal = record().dmg_ATK_last;
    use->UsePotion(2);
    EXPECT_EQ(record().dmg_ATK_last, normal);
    use->UsePotion(0);
    EXPECT_GT(record().dmg_ATK_last, normal);
}

TEST_F(PlayerUseTest, KindsOutsideTheThreeAreRefused) {
    engine::LogCapture log;
    for (int32_t kind : {-1, 3}) {
        use->UsePotion(kind);
        use->AutoUsePotion(kind);
    }
    EXPECT_EQ(record().remain_potion, (std::vector<int32_t>{3, 3, 3}));
    EXPECT_EQ(Plays(kPotionSound), 0);
    // Four refused calls leave two error lines, so not each refusal is logged.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(PlayerUseTest, AShortRecordListIsRefusedRatherThanReadPastItsEnd) {
    // Only index 0 is left, so kind 2 is a valid number with three potions in stock but has no
    // place for its buff. The potion must not be spent.
    record().BuffArray.resize(1);
    engine::LogCapture log;
    use->UsePotion(2);
    EXPECT_EQ(record().remain_potion[2], 3);
    EXPECT_TRUE(log.Contains("no potion of kind 2"));
}

TEST_F(PlayerUseTest, TappingAPotionOfTheHudUsesItsKind) {
    // The buttons lie over the HUD's potion pictures, which would otherwise catch the tap.
    for (int32_t kind = 0; kind < 3; ++kind) {
        engine::GameObject* button = use->gameObject()->FindChild("Btn_Potion_" + std::to_string(kind));
        ASSERT_NE(button, nullptr);
        engine::Input::PressPointer(button->transform().position().xy());
        RunFrames(1);
    }
    EXPECT_EQ(record().remain_potion, (std::vector<int32_t>{2, 2, 2}));
}

}  // namespace
