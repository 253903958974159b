// Enemies: hit points and their bar, the one death of an overkill, the hit flash and shake, and the
// look of a stage boss.

#include "combat/boss_status.h"
#include "combat/effects/enemy_shake.h"
#include "combat/enemy_receiver.h"
#include "tests/combat/combat_scene_test.h"

namespace combattest {
namespace {

using EnemyTest = CombatSceneTest;

// Hits enemies directly through CalHP, or starts a stage, and reads back hit points, bar, picture
// and kill count. Damage passes from the enemy to its bar, flash and shake, and a death goes on to
// the player record unless combat is paused. The boss test starts its stage by hand, because it
// first has to prepare the name and the icon.
TEST_F(EnemyTest, AStageOneMonsterStartsWithTenHitPointsAndAFullBar) {
    StartStage(1);
    for (EnemyReceiver* monster : combat->normals) {
        EXPECT_EQ(monster->HP, 10);
        EXPECT_EQ(monster->HP_MAX, 10);
        EXPECT_EQ(monster->spt_HP_fillamount->fillAmount, 1);
        EXPECT_EQ(monster->Text_HP_value->text, "10");
        EXPECT_EQ(monster->myData->IndexOfList, 0);
    }
}

// The first hit takes 10 to 6, a bar of 0.6. The second is far larger than what is left, and the
// hit points must stop at 0 with a single kill counted.
TEST_F(EnemyTest, DamageBeyondTheHitPointsLeavesZeroAndReportsOneDeath) {
    StartStage(1);
    EnemyReceiver* monster = combat->normals[0];
    monster->CalHP(4);
    EXPECT_EQ(monster->HP, 6);
    EXPECT_FLOAT_EQ(monster->spt_HP_fillamount->fillAmount, 0.6f);
    // 10^21 does not fit in 64 bits, so the damage is given as a big integer.
    monster->CalHP(mpz_class("1000000000000000000000"));
    EXPECT_EQ(monster->HP, 0);
    EXPECT_EQ(record().KillEnemyCount, 1);
    EXPECT_FALSE(monster->sr_my->enabled());
    EXPECT_FALSE(monster->pivot_HP->activeSelf());
    EXPECT_EQ(monster->Text_HP_value->text, "");
}

// The pause holds back everything a death brings: the kill count, the gold pickups and the hiding
// of the picture.
TEST_F(EnemyTest, ADeathWhilePausedIsNotReported) {
    StartStage(1);
    combat->isCombatPause = true;
    combat->normals[0]->CalHP(100);
    EXPECT_EQ(record().KillEnemyCount, 0);
    EXPECT_EQ(PickupsInFlight(), 0);
    EXPECT_TRUE(combat->normals[0]->sr_my->enabled()) << "keeps its picture";
}

// A monster of the tough stage survives both hits. The second hit comes one frame after the first
// and sets the shake back to full strength, but does not extend the flash: one frame later the
// flash is over, which a restarted one would not be.
TEST_F(EnemyTest, ASecondHitInTheFlashKeepsItButRestartsTheShake) {
    StartStage(kToughStage);
    EnemyReceiver* monster = combat->normals[0];
    EnemyShake* shake = monster->shake;
    monster->CalHP(1);
    EXPECT_TRUE(monster->isBlink);
    EXPECT_EQ(monster->render->GetFloat(engine::SpriteRenderer::kFlashAmount), EnemyReceiver::kFlashAmount);
    RunFrames(1);
    EXPECT_LT(shake->ShakeIntensity, EnemyShake::kShakeIntensity);
    monster->CalHP(1);
    EXPECT_EQ(shake->ShakeIntensity, EnemyShake::kShakeIntensity);
    RunFrames(1);
    EXPECT_FALSE(monster->isBlink) << "the first flash ended after 0.03 s";

    RunFrames(15);
    EXPECT_FALSE(shake->Shaking) << "a shake lasts 15 frames";
    shake->ShakeReset();
    // Resetting must put the monster exactly back where it stood, or repeated shakes would let it
    // drift.
    EXPECT_EQ(monster->transform().localPosition(), shake->OriginalPos);
}

TEST_F(EnemyTest, AStageBossShowsItsLocalisedNameAndItsIcon) {
    // The blank and the dot are deliberate: both become underscores when the icon's name is built,
    // giving King_Slime_v2 behind the BossIcon_ prefix.
    dungeons->list_Boss[0].spt = "King Slime.v2";
    dungeons->list_Boss[0].LocalizationTextKey = "T_BOSS_NAME_0";
    sprites->List_sprite.push_back({"BossIcon_King_Slime_v2", {64, 64}});
    // Called after the new sprite is in the list, so that the icon can be found by its name.
    sprites->SetSpriteLoader();
    record().stage = 5;
    combat->INIT_STAGE(5);
    // The boss comes on after the intro wait; the extra frame carries the clock past it.
    RunSeconds(combat->waitTime_SceneIntro + kFrame);
    EXPECT_EQ(parts.bossStatus->Text_BOSS_Name->text,
              Localization::GetText("UI_ETC_003") + " " + Localization::GetText("T_BOSS_NAME_0"));
    EXPECT_EQ(parts.bossStatus->BossIcon->sprite, "BossIcon_King_Slime_v2") << "blanks and dots made safe";
    EXPECT_TRUE(combat->anim_BossWarning->gameObject()->activeSelf());
    EXPECT_EQ(combat->anim_BossWarning->GetCurrent(0)->animation, CombatScene::kWarningAnimation);
}

// 0 of 0 hit points would be a division by zero, so the ratio is defined as 1 for this case.
TEST_F(EnemyTest, FullHitPointsOfZeroShowAFullBar) {
    StartStage(1);
    EnemyReceiver* monster = combat->normals[0];
    monster->HP = 0;
    monster->HP_MAX = 0;
    monster->RefreshHPSlider();
    EXPECT_EQ(monster->receiveRatio, 1);
}

}  // namespace
}  // namespace combattest
