/*
 * Follows the pets' projectiles frame by frame, from the timer that releases them through the
 * flight to the damage and the number shown on arrival. The constructor puts one pet, row 14, in
 * play with half the heroine's attack and an interval of one second; the tests then change the
 * record, the ratios or the field and let frames run. Ratios have to be set before Layout, which
 * fixes the pet's interval, while the heroine's attack is read when the pet throws. Damage is
 * measured as the hit points a target has lost, so a test that repeats cases refills them and lets
 * old projectiles land first.
 */
#include "combat/pet/pet_bullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "combat/effects/show_dmg_text.h"
#include "engine/log.h"
#include "platform/bignum.h"
#include "state/unit_math.h"
#include "tests/combat/pet_scene_test.h"

namespace {

class PetShotsTest : public pettest::PetSceneTest {
  protected:
    // Flight of a projectile at progress 2 a second, and one frame of slack.
    static constexpr int kFlightFrames = 21;
    // A timer runs out in the frame its float countdown reaches 0 or below, and the pet throws in the
    // next one: one interval and up to three frames.
    static constexpr float kTimerSlack = 3 * kFrame;

    PetShotsTest() {
        record().Level_rate = 0;  // a heroine interval of one second
        record().dmg_ATK_last = 1000;
        record().dmg_ATK_Critical = 3000;
        // At a ratio of 0.5 a plain hit takes 1000 / 2 = 500 and a critical one 3000 / 2 = 1500.
        SetRatios(14, 0.5f, 1);
        Layout({14});
    }

    void ExpectShotAfterOneInterval() {
        // When no projectile leaves within 60 frames the result is negative, so the lower bound
        // fails as well.
        const float seconds = SecondsUntilShot(60);
        EXPECT_GE(seconds, 1.0f);
        EXPECT_LE(seconds, 1.0f + kTimerSlack);
    }
    // Lets every projectile in the air land, with no pet in play.
    void Drain() {
        // The layout comes first: a pet still in play could throw again during the flight frames
        // and leave a new projectile in the air.
        Layout({});
        RunFrames(kFlightFrames);
    }

    const ShowDmgText& numbers() const { return *effects.numbers; }
    const showDbgGroup& lastNumber() const {
        const size_t count = numbers().list_class.size();
        // index is taken as the entry to be written next in a ring, so the last number sits one
        // before it. Adding count before subtracting 1 keeps the unsigned value from wrapping:
        // index 0 of 10 entries gives 9.
        return numbers().list_class[(static_cast<size_t>(numbers().index) + count - 1) % count];
    }
};

TEST_F(PetShotsTest, APetHitsTheFirstLivingMonsterWithItsShareOfTheAttackReadAtTheShot) {
    ASSERT_FLOAT_EQ(PetOf(14)->ATK_rate, 1);
    record().dmg_ATK_last = 2000;  // after the layout: the shot reads the attack as it is then
    ExpectShotAfterOneInterval();
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->target, combat->normals[0]);
    EXPECT_EQ(Lost(combat->normals[0]), 0) << "damage lands on arrival";

    RunFrames(kFlightFrames);
    EXPECT_TRUE(Flying().empty());
    // Half of the 2000 set after the layout; a damage fixed at the layout would have been 500.
    EXPECT_EQ(Lost(combat->normals[0]), 1000);
    EXPECT_EQ(lastNumber().unitstrText->text, UnitMath::ULongToText(1000));
    EXPECT_EQ(lastNumber().unitstrText->fontSize, ShowDmgText::kNormalFontSize);

    // Taking all remaining hit points kills the first monster, so the next shot has to choose the
    // second slot.
    combat->normals[0]->CalHP(combat->normals[0]->HP);
    ASSERT_GT(FramesUntilShot(60), 0);
    EXPECT_EQ(Flying()[0]->target, combat->normals[1]);
}

TEST_F(PetShotsTest, ShotsFollowTheIntervalOfTheLayoutAndCarryTheirCriticalRoll) {
    struct Case {
        const char* name;
        float ratioRate;
        float ratioCri;
        int shotsIn10Seconds;
        mpz_class perShot;
        int fontSize;
    };
    const Case cases[] = {
        {"never critical", 1, 0, 10, 1000 / 2, ShowDmgText::kNormalFontSize},
        {"twice as fast", 2, 0, 20, 1000 / 2, ShowDmgText::kNormalFontSize},
        {"always critical", 1, 1e6f, 10, 3000 / 2, ShowDmgText::kCriticalFontSize},
    };
    // A ratio of 1e6 makes a shot surely critical only if the heroine's own chance is above 0; a
    // ratio of 0 removes the chance whatever it is.
    record().Level_cri = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Projectiles of the previous case have to land before the hit points are refilled, or
        // their damage would count for this case.
        Drain();
        SetWave({kWaveHP, kWaveHP, kWaveHP});
        SetRatios(14, 0.5f, c.ratioRate, c.ratioCri);
        Layout({14});
        // A speed potion taken after the layout leaves the pet's interval as it was.
        record().BuffArray[1] = 60;
        RunSeconds(10.0f + kFlightFrames * kFrame);
        // Taken back before the next Layout, which would otherwise derive the pet's interval from
        // the faster heroine.
        record().BuffArray[1] = 0;
        const mpz_class lost = Lost(combat->normals[0]);
        // In the critical case a single plain hit of 500 would leave a remainder against 1500.
        EXPECT_EQ(lost % c.perShot, 0) << lost.get_str();
        const mpz_class shots = lost / c.perShot;
        // One shot fewer is allowed because a timer ends on a whole frame and these small delays
        // add up over the ten seconds.
        EXPECT_GE(shots, c.shotsIn10Seconds - 1) << shots.get_str();
        EXPECT_LE(shots, c.shotsIn10Seconds) << shots.get_str();
        EXPECT_EQ(lastNumber().unitstrText->fontSize, c.fontSize);
    }
}

TEST_F(PetShotsTest, ARatioOfZeroStillShootsOnePointAtTheHeroinesInterval) {
    engine::LogCapture log;  // the unusable rate ratio is reported
    SetRatios(14, 0, 0);
    Layout({14});
    RunSeconds(5.0f + kFlightFrames * kFrame);
    // At one point a shot, the hit points lost equal the number of shots that landed.
    EXPECT_GE(Lost(combat->normals[0]), 4);
    EXPECT_LE(Lost(combat->normals[0]), 5);
}

TEST_F(PetShotsTest, APetWithoutAnAllowedTargetWaitsAndShootsOnTheFirstFrameOneIsAllowed) {
    struct Case {
        const char* name;
        std::function<void(bool)> block;
        // The pet's timer keeps running while blocked, so it shoots as soon as the block lifts.
        bool timerRuns;
    };
    const Case cases[] = {
        {"nobody left",
         [this](bool on) {
             // Lifting the block revives only the third monster, so the pet also has to pass over
             // the two dead ones before it.
             SetWave({0, 0, on ? 0 : kWaveHP});
         },
         true},
        {"intro playing", [this](bool on) { combat->normals[0]->isAnimation = on; }, true},
        {"stage start", [this](bool on) { combat->isStageInitialize = on; }, true},
        {"stage clear", [this](bool on) { combat->isStageClearAnimate = on; }, true},
        {"boss dead in a boss fight",
         [this](bool on) {
             if (on) {
                 // The fight turns into a boss fight with a dead boss; the monsters still have hit
                 // points but are no targets in it.
                 SetBoss(0);
             } else {
                 SetWave({kWaveHP, kWaveHP, kWaveHP});
             }
         },
         true},
        {"paused", [this](bool on) { combat->isCombatPause = on; }, false},
        {"first login", [this](bool on) { combat->links.isFirstLoginScreen = [on] { return on; }; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWave({kWaveHP, kWaveHP, kWaveHP});
        // The layout arms the timer with a full interval, which gives each case the same start.
        Layout({14});
        c.block(true);
        // Three intervals, so a timer that runs during the block has long expired when the block
        // lifts.
        RunSeconds(3);
        EXPECT_TRUE(Flying().empty());
        c.block(false);
        if (c.timerRuns) {
            EXPECT_EQ(FramesUntilShot(1), 1);
        } else {
            ExpectShotAfterOneInterval();  // the timer stood still
        }
        // Lets the shot land before the next case refills the wave.
        RunFrames(kFlightFrames);
    }
}

TEST_F(PetShotsTest, PausingEndsAProjectileInFlightWithoutDamage) {
    ASSERT_GT(FramesUntilShot(60), 0);
    RunFrames(5);
    const int32_t numbersBefore = numbers().index;
    combat->isCombatPause = true;
    RunFrames(1);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(EffectsNamed(roster->pet_Bullet.ps_End), 1);
    // The pause also holds the pets' timers, so no new projectile adds an end effect during this
    // wait.
    RunSeconds(1.3f);
    EXPECT_EQ(EffectsNamed(roster->pet_Bullet.ps_End), 0) << "the end effect goes 1.25 s later";
    EXPECT_EQ(Lost(combat->normals[0]), 0);
    EXPECT_EQ(numbers().index, numbersBefore);
}

TEST_F(PetShotsTest, ATargetThatDiesInFlightTakesNoDamageAndShowsNoNumber) {
    struct Case {
        const char* name;
        std::function<void(EnemyReceiver&)> meanwhile;
    };
    // The kill brings the hit points to 0, while the withdrawal leaves them as they are, so there
    // the flag alone has to stop the damage.
    const Case cases[] = {
        {"killed", [](EnemyReceiver& e) { e.CalHP(e.HP); }},
        {"boss withdrawn by time-out", [](EnemyReceiver& e) { e.isWithdrawn = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoss(kWaveHP);
        // SetBoss restores the hit points but does not touch this flag.
        combat->boss->isWithdrawn = false;
        Layout({14});
        ASSERT_GT(FramesUntilShot(60), 0);
        RunFrames(5);
        c.meanwhile(*combat->boss);
        // Read after the event, so one comparison serves both cases: 0 stays 0, and a withdrawn
        // boss keeps what it had.
        const mpz_class hitPoints = combat->boss->HP;
        const int32_t numbersBefore = numbers().index;
        RunFrames(kFlightFrames);
        EXPECT_TRUE(Flying().empty());
        EXPECT_EQ(combat->boss->HP, hitPoints);
        EXPECT_EQ(numbers().index, numbersBefore);
        EXPECT_EQ(EffectsNamed(roster->pet_Bullet.ps_End), 1) << "it still ends with its effect";
        // The end effect has to be gone before the next case, which again expects exactly one.
        RunSeconds(1.3f);
    }
}

TEST_F(PetShotsTest, AFlightStartsAtThePetAndEndsNearTheHeadOfItsTarget) {
    struct Case {
        CombatType kind;
        float range;
    };
    for (const Case& c : {Case{CombatType::Normal, 2}, Case{CombatType::Boss, 4}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EnemyReceiver* enemy = c.kind == CombatType::Normal ? combat->normals[0] : combat->boss;
        enemy->combatType = c.kind;
        engine::GameObject* group = combat->Attack_Particle_Group;
        // The head is converted into the particle group's local space, because pos_End is compared
        // with it there.
        const engine::Vector3 head =
            group->transform().InverseTransformPoint(enemy->myHeadPoint->transform().position());
        float farthest = 0;
        for (int i = 0; i < 200; ++i) {
            PetBullet* bullet = PetBullet::Spawn(group, roster->pet_Bullet, {});
            bullet->Bullet_Init(enemy, 1, false, {1, 2, 0});
            EXPECT_EQ(bullet->transform().localPosition(), (engine::Vector3{1, 2, 0}));
            for (float d :
                 {bullet->pos_End.x - head.x, bullet->pos_End.y - head.y, bullet->pos_End.z - head.z}) {
                farthest = std::max(farthest, std::fabs(d));
            }
            // No frame runs between spawning and destroying, so these projectiles neither move nor
            // hit.
            scene.Destroy(bullet->gameObject());
        }
        EXPECT_LE(farthest, c.range);
        // The end point is scattered at random around the head. The upper bound checks the range,
        // and this one fails if the scatter is missing or much too narrow; the fixture's fixed
        // seed makes the 200 draws repeatable.
        EXPECT_GT(farthest, c.range * 0.9f);
    }
    RunSeconds(1.3f);  // the start effects of those flights are gone

    ASSERT_GT(FramesUntilShot(60), 0);
    const PetBullet* shot = Flying()[0];
    const engine::Vector3 pet = PetOf(14)->transform().position();
    // pos_Start is local to the particle group and the pet's position is in world space, so one
    // has to be converted before they are compared.
    const engine::Vector3 start = combat->Attack_Particle_Group->transform().TransformPoint(shot->pos_Start);
    EXPECT_NEAR(start.x, pet.x, 1e-3f);
    EXPECT_NEAR(start.y, pet.y, 1e-3f);
    EXPECT_EQ(EffectsNamed(roster->pet_Bullet.ps_Start), 1);
}

TEST_F(PetShotsTest, ThreePetsInPlayEachShootOnTheirOwnTimer) {
    SetRatios(13, 0.25f, 1);
    // A rate ratio of 0.5 doubles the interval to two seconds. Row 14 keeps the ratios given in
    // the constructor.
    SetRatios(16, 1, 0.5f);
    Layout({13, 14, 16});
    RunSeconds(4.0f + kFlightFrames * kFrame);
    // In 4 s: 13 and 14 shoot 3 or 4 times (250 and 500 each), 16 once or twice (1000).
    const mpz_class lost = Lost(combat->normals[0]);
    // The bounds come to 750 + 1500 + 1000 = 3250 and 1000 + 2000 + 2000 = 5000.
    EXPECT_GE(lost, 3 * 250 + 3 * 500 + 1 * 1000) << lost.get_str();
    EXPECT_LE(lost, 4 * 250 + 4 * 500 + 2 * 1000) << lost.get_str();
}

}  // namespace
