// The attack loop: timer and tap shots, target choice, the empty wave, and what a pause holds.

#include "combat/player_combat.h"
#include "combat/enemy_receiver.h"
#include "combat/weapon_control.h"
#include "engine/player_prefs.h"
#include "state/stat_calc.h"
#include "tests/combat/combat_scene_test.h"

namespace combattest {
namespace {

using AttackLoopTest = CombatSceneTest;

// Each tap fires a shot of its own, except one that falls in the frame where the timer fires: five
// taps and the timer give 6 shots, and a sixth tap in frame 20 leaves it at 6.
TEST_F(AttackLoopTest, TapsAddShotsAndATapInTheTimersFrameIsAbsorbed) {
    struct Case {
        const char* name;
        int taps;  // taps spread over the interval, before the timer frame
        bool tapInTimerFrame;
        float expectedShots;  // over one interval, the timer shot included
    };
    const Case cases[] = {
        {"timer alone", 0, false, 1},
        {"five taps", 5, false, 6},
        {"a tap in the timer's frame", 0, true, 1},
        {"five taps and one in the timer's frame", 5, true, 6},
    };
    StartStage(kToughStage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh interval of exactly 20 frames.
        combat->AutoAtkTimer = 20 * kFrame;
        // The cases share one scene and the shot count runs on, so each case measures the
        // difference.
        const float before = ShotsFired();
        for (int frame = 1; frame <= 20; ++frame) {
            const bool timerFrame = frame == 20;
            // The taps take frames 1 to 5, well clear of the timer in frame 20. TapNextFrame has
            // to come before RunFrames, since it sets up the tap for the frame about to run.
            if ((!timerFrame && frame <= c.taps) || (timerFrame && c.tapInTimerFrame)) TapNextFrame();
            RunFrames(1);
        }
        EXPECT_EQ(ShotsFired() - before, c.expectedShots);
        EXPECT_GT(combat->AutoAtkTimer, 0) << "re-armed after the timer frame";
    }
}

TEST_F(AttackLoopTest, TheTimerShotIsAMeteorAndATapThrowsAnItem) {
    StartStage(kToughStage);
    // Ten seconds keep the timer out of this frame, so the tap alone can fire.
    combat->AutoAtkTimer = 10;
    TapNextFrame();
    RunFrames(1);
    EXPECT_EQ(combat->inputType, PlayerCombat::InputType::tap);
    // Half a frame left means that the timer runs out in the very next frame.
    combat->AutoAtkTimer = kFrame / 2;
    RunFrames(1);
    EXPECT_EQ(combat->inputType, PlayerCombat::InputType::timer);
    std::vector<BulletType> kinds;
    for (const engine::GameObject* child : combat->Attack_Particle_Group->children()) {
        const auto* bullet = child->GetComponent<PlayerBullet>();
        if (bullet && child->activeSelf()) kinds.push_back(bullet->type);
    }
    // The tap's projectile is still in flight when the timer fires, so both are found, in the
    // order they were thrown.
    EXPECT_EQ(kinds, (std::vector<BulletType>{BulletType::normal, BulletType::meteo}));
}

TEST_F(AttackLoopTest, TheTargetIsTheFirstLivingEnemyOfTheFight) {
    struct Case {
        const char* name;
        CombatType kind;
        std::array<int, 3> monsterHP;
        int bossHP;
        int expected;  // 0..2 a monster slot, 3 the boss, -1 none
    };
    // The side that is not part of the fight is often left alive on purpose: living monsters must
    // not be chosen in a boss or dungeon fight, nor a living boss in a normal wave.
    const Case cases[] = {
        {"normal wave, all alive", CombatType::Normal, {5, 5, 5}, 5, 0},
        {"normal wave, first dead", CombatType::Normal, {0, 5, 5}, 5, 1},
        {"normal wave, only the last alive", CombatType::Normal, {0, 0, 5}, 5, 2},
        {"normal wave, all dead", CombatType::Normal, {0, 0, 0}, 5, -1},
        {"boss alive", CombatType::Boss, {5, 5, 5}, 5, 3},
        {"boss dead, monsters alive", CombatType::Boss, {5, 5, 5}, 0, -1},
        {"dungeon boss alive", CombatType::Dungeon, {0, 0, 0}, 5, 3},
        {"dungeon boss dead", CombatType::Dungeon, {5, 5, 5}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combat->combatType = c.kind;
        for (size_t i = 0; i < 3; ++i) combat->normals[i]->HP = c.monsterHP[i];
        combat->boss->HP = c.bossHP;
        EnemyReceiver* expected = c.expected < 0    ? nullptr
                                  : c.expected == 3 ? combat->boss
                                                    : combat->normals[static_cast<size_t>(c.expected)];
        EXPECT_EQ(combat->SelectPriority(), expected);
    }
}

TEST_F(AttackLoopTest, AnEmptyWaveStartsTheClearOnceAndTheTimerReArmsWithoutAShot) {
    StartStage(kToughStage);
    for (EnemyReceiver* monster : combat->normals) monster->HP = 0;
    // The timer has to expire in the next frame, because the loop finds the wave empty when it
    // looks for a target.
    combat->AutoAtkTimer = kFrame / 2;
    const float before = ShotsFired();
    RunFrames(1);
    EXPECT_EQ(ShotsFired(), before);
    // The timer gets a full interval even without a shot; left at zero it would expire again in
    // every frame.
    EXPECT_NEAR(combat->AutoAtkTimer, StatCalc::Cal_PlayerAttackRate(record(), player->defaultData), 1e-6);
    EXPECT_TRUE(combat->isStageClearAnimate);
    // The wave stays empty during these frames, which must not start a second clear sequence; that
    // would show below as a StackStage above 1.
    RunFrames(5);
    EXPECT_EQ(record().StackStage, 0) << "one clear sequence, still in its wait";
    RunSeconds(combat->waitTime_SceneClear);
    EXPECT_EQ(record().StackStage, 1);
    EXPECT_EQ(record().stage, kToughStage + 1);
}

TEST_F(AttackLoopTest, APauseHoldsShotsAndTheTimerAndEndsFlyingShotsWithoutDamage) {
    StartStage(kToughStage);
    TapNextFrame();
    // Keeps the timer from firing, so the tap's projectile is the only one in flight.
    combat->AutoAtkTimer = 10;
    RunFrames(1);
    ASSERT_EQ(BulletsInFlight(), 1);
    const mpz_class hpBefore = combat->normals[0]->HP;

    combat->isCombatPause = true;
    const float timer = combat->AutoAtkTimer;
    const float shots = ShotsFired();
    // A tap in each of the 40 frames shows that the pause blocks taps as well as the timer.
    for (int i = 0; i < 40; ++i) {
        TapNextFrame();
        RunFrames(1);
    }
    EXPECT_EQ(BulletsInFlight(), 0) << "the flying shot exploded at once";
    EXPECT_EQ(combat->normals[0]->HP, hpBefore);
    EXPECT_EQ(ShotsFired(), shots);
    EXPECT_EQ(combat->AutoAtkTimer, timer);

    combat->isCombatPause = false;
    RunFrames(1);
    EXPECT_LT(combat->AutoAtkTimer, timer) << "the timer counts again";
}

TEST_F(AttackLoopTest, AutomaticPotionsAreUsedOnlyWhileSwitchedOnAndHeld) {
    StartStage(kToughStage);
    engine::PlayerPrefs::SetInt(PlayerCombat::kAutoPotionKeys[1], 1);
    // Each potion fails one condition: the red one, entry 0, is held but not switched on, and the
    // green one, entry 1, is switched on but not held.
    record().remain_potion = {3, 0, 3};
    combat->AutoPotionUse = true;
    RunFrames(1);
    EXPECT_EQ(record().BuffArray[1], 0) << "no green potion held";
    EXPECT_EQ(record().BuffArray[0], 0) << "red switched off";
    // One frame uses exactly one potion, so 2 becomes 1.
    record().remain_potion[1] = 2;
    RunFrames(1);
    EXPECT_GT(record().BuffArray[1], 0);
    EXPECT_EQ(record().remain_potion[1], 1);
    // The preferences are reached through static calls and not through the fixture, so the switch
    // set above is cleared here to keep it from later tests.
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace
}  // namespace combattest
