// Shots: damage on both sides of the 64-bit threshold, shots that arrive after their target died,
// where shots end, rage meteors and a heroine with nothing to throw.

#include <cmath>

#include "combat/effects/show_dmg_text.h"
#include "combat/enemy_receiver.h"
#include "combat/player_bullet.h"
#include "combat/weapon_control.h"
#include "state/unit_math.h"
#include "tests/combat/combat_scene_test.h"

namespace combattest {
namespace {

using ShotTest = CombatSceneTest;

// The shots now in flight. The group also holds objects that are not shots, and shots that are
// hidden or about to be destroyed, so all three are filtered out. The order is that of the group's
// children.
std::vector<PlayerBullet*> Bullets(const PlayerCombat& combat) {
    std::vector<PlayerBullet*> bullets;
    for (const engine::GameObject* child : combat.Attack_Particle_Group->children()) {
        if (auto* bullet = child->GetComponent<PlayerBullet>();
            bullet && child->activeSelf() && !child->destroyRequested()) {
            bullets.push_back(bullet);
        }
    }
    return bullets;
}

TEST_F(ShotTest, StoredAttackValuesServeUpToTheThresholdAndTheBigFormulasAboveIt) {
    struct Case {
        const char* name;
        uint64_t critical;
        bool bigPath;
    };
    // The threshold itself still belongs to the stored values; one more goes to the big formulas.
    // The critical value chooses the path even though the shot measured here is not critical.
    const Case cases[] = {
        {"far below", 1'000, false},
        {"exactly 5 x 10^18", WeaponControl::kBigDamageThreshold, false},
        {"one above", WeaponControl::kBigDamageThreshold + 1, true},
        {"the top of the range", std::numeric_limits<uint64_t>::max(), true},
    };
    PlayerSaveData data = record();
    data.Level_dmg = 70'000;
    // Set by hand rather than computed from the level, so a result of 123456 tells that the stored
    // value was used.
    data.dmg_ATK_last = 123'456;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.dmg_ATK_Critical = c.critical;
        // Starts as true so that the check below proves ShotDamage writes the flag; a flag left
        // alone would fail.
        bool critical = true;
        const mpz_class damage = WeaponControl::ShotDamage(data, false, critical);
        EXPECT_FALSE(critical) << "no critical chance at critical level 0";
        EXPECT_EQ(damage, c.bigPath ? UnitMath::AttackDamage(data, false) : mpz_class(123'456));
    }
}

TEST_F(ShotTest, AShotArrivingAfterItsTargetDiedDealsNothingAndShowsNoNumber) {
    StartStage(1);
    SetAttackLevel(4);  // 16 a shot against 10 hit points
    // Holds automatic attacks back, so that the two taps account for both shots.
    combat->AutoAtkTimer = 10;
    EnemyReceiver* first = combat->normals[0];
    TapNextFrame();
    RunFrames(1);
    TapNextFrame();
    RunFrames(1);
    ASSERT_EQ(Bullets(*combat).size(), 2u);
    // Both shots must aim at the same monster. The first alone kills it, 16 against 10, so the
    // second one arrives at a dead target.
    for (PlayerBullet* bullet : Bullets(*combat)) ASSERT_EQ(bullet->target, first);

    // The index is a place in a ring of number texts, so one number shown moves it by one and from
    // the last place back to 0; hence the remainder below.
    const int32_t numbersBefore = effects.numbers->index;
    ASSERT_TRUE(RunUntil([this] { return Bullets(*combat).empty(); }, 2));
    // The hit points stop at 0 instead of going to 10 - 16 = -6.
    EXPECT_EQ(first->HP, 0);
    EXPECT_EQ(record().KillEnemyCount, 1) << "one death, one report";
    EXPECT_EQ(effects.numbers->index,
              (numbersBefore + 1) % static_cast<int32_t>(effects.numbers->list_class.size()))
        << "only the first shot showed a number";
}

TEST_F(ShotTest, ShotsEndNearTheHeadOfTheirTarget) {
    struct Case {
        const char* name;
        int32_t stage;
        float range;
    };
    const Case cases[] = {{"a monster", kToughStage, PlayerBullet::kNormalJitter},
                          {"a boss", 45, PlayerBullet::kBossJitter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartStage(c.stage);
        combat->AutoAtkTimer = 100;
        EnemyReceiver* target = FirstTarget();
        float widest = 0;
        // Fewer shots than frames of one flight: no hit shakes the target while they are measured.
        for (int i = 0; i < 15; ++i) {
            TapNextFrame();
            RunFrames(1);
            // The end point is kept in the attack group's local space, so the head's world
            // position is converted into it before the two are compared.
            const engine::Vector3 head = combat->Attack_Particle_Group->transform().InverseTransformPoint(
                target->myHeadPoint->transform().position());
            // Relies on the newest shot being the last child in flight.
            const PlayerBullet* newest = Bullets(*combat).back();
            for (float offset :
                 {newest->pos_End.x - head.x, newest->pos_End.y - head.y, newest->pos_End.z - head.z}) {
                // The small allowance covers float rounding in the conversion between spaces.
                EXPECT_LE(std::fabs(offset), c.range + 1e-4f);
                widest = std::max(widest, std::fabs(offset));
            }
        }
        // Without a lower bound, shots that all end exactly at the head would pass as well.
        // Fifteen shots give 45 offsets, and the widest must exceed half the range.
        EXPECT_GT(widest, c.range / 2) << "the end points do spread";
        combat->isCombatPause = true;
        RunFrames(1);
        combat->isCombatPause = false;
    }
}

// Landed shots and played-out impact effects wait hidden under the attack group and serve again, so
// a long fight stops making objects; a shot thrown again flies and hits like a new one.
TEST_F(ShotTest, ALongFightThrowsLandedShotsAgainAndReusesTheirEffects) {
    StartStage(kToughStage);
    // Counts hidden children too, unlike Bullets, so an object made anew shows up even after it
    // has landed.
    const auto objects = [this] { return combat->Attack_Particle_Group->children().size(); };
    const auto tapping = [this](int frames) {
        for (int i = 0; i < frames; ++i) {
            TapNextFrame();
            RunFrames(1);
        }
    };
    // A first run of 200 shots lets the group grow to the size it needs; only after that is the
    // count expected to stand still.
    tapping(200);
    const size_t settled = objects();
    EXPECT_LT(Bullets(*combat).size(), settled) << "some shots landed and wait hidden";
    EnemyReceiver* target = FirstTarget();
    const mpz_class hp = target->HP;
    tapping(200);
    EXPECT_EQ(objects(), settled) << "no shot or effect was made anew";
    EXPECT_LT(target->HP, hp) << "shots thrown again still deal their damage";
    // A shot that is thrown again has to aim at the present target.
    for (const PlayerBullet* shot : Bullets(*combat)) EXPECT_EQ(shot->target, target);
}

TEST_F(ShotTest, InRageModeEveryShotIsARageMeteor) {
    StartStage(kToughStage);
    combat->AutoAtkTimer = 10;
    // One gain of the full gauge is enough to enter rage mode, as the next line checks.
    effects.rage->GetRage(static_cast<int32_t>(effects.rage->max));
    ASSERT_TRUE(effects.rage->isBerserkerRageMode);
    TapNextFrame();
    RunFrames(1);
    ASSERT_EQ(Bullets(*combat).size(), 1u);
    const PlayerBullet* shot = Bullets(*combat).front();
    EXPECT_EQ(shot->type, BulletType::RageMeteo);
    EXPECT_EQ(shot->transform().localScale().x, WeaponControl::kRageMeteoSize);
    EXPECT_EQ(shot->pos_Start.y, WeaponControl::kRageStartY);
    EXPECT_EQ(shot->_SoundTarget, SoundTarget::RageModeMeteo);
}

TEST_F(ShotTest, WithNothingToThrowOnlyRageMeteorsLeave) {
    StartStage(kToughStage);
    combat->AutoAtkTimer = 10;
    // Leaves the heroine without anything to throw; the tap is then refused, and the count of
    // shots fired must not move either.
    player->EnableEquipList.clear();
    const float before = ShotsFired();
    TapNextFrame();
    RunFrames(1);
    EXPECT_EQ(ShotsFired(), before) << "refused: no rage point";
    EXPECT_TRUE(Bullets(*combat).empty());

    // The same tap works once rage is on, with the equipment list still empty.
    effects.rage->GetRage(static_cast<int32_t>(effects.rage->max));
    TapNextFrame();
    RunFrames(1);
    EXPECT_EQ(Bullets(*combat).size(), 1u);
}

}  // namespace
}  // namespace combattest
