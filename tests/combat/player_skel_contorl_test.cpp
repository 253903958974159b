// The heroine's figure: costume skins, the attack animation of the normal and the rage look, the
// state behaviours and the two places.

#include <algorithm>
#include <string>

#include "combat/effects/berserker_rage.h"
#include "combat/player_skel_contorl.h"
#include "combat/skel_animation_script.h"
#include "engine/log.h"
#include "wb_scene_test.h"

namespace worldbosstest {
namespace {

using HeroineTest = WorldBossSceneTest;

TEST_F(HeroineTest, WearsEachSkinOfTheSceneAndStoresIt) {
    for (const std::string& skin :
         {values.skin_2_PinkDress, values.skin_3_BlackUniform, values.skin_4_Knight, values.skin_1_basic}) {
        SCOPED_TRACE(skin);
        // The count is compared with its value just before the call, since earlier rounds have
        // already added to it. One change of skin must add exactly one setup pose.
        const int posesBefore = heroine->anim->setupPoseCount();
        heroine->ApplyNewAttachment(skin);
        EXPECT_EQ(heroine->anim->skin(), skin);
        EXPECT_EQ(record().EquipCloth, skin);
        EXPECT_EQ(heroine->anim->setupPoseCount(), posesBefore + 1);
    }
}

TEST_F(HeroineTest, CostumeRowsOfTheTableAreSkinsOfTheFigure) {
    // An empty table would let the loop below pass without checking a single row, so it has to
    // fail here.
    ASSERT_FALSE(items->cloths.empty());
    for (const auto& row : items->cloths)
        EXPECT_TRUE(heroine->IsKnownSkin(row->clothStringData)) << row->objectName;
}

TEST_F(HeroineTest, AnUnknownSkinChangesNeitherFigureNorRecord) {
    // She first wears a known skin, so the checks below compare with a value that was stored on
    // purpose. Figure and record both have to keep it, as a record naming a refused skin would no
    // longer match what she wears.
    heroine->ApplyNewAttachment(values.skin_4_Knight);
    engine::LogCapture log;
    for (const std::string skin : {"", "skin_9_Missing"}) {
        heroine->ApplyNewAttachment(skin);
        EXPECT_EQ(heroine->anim->skin(), values.skin_4_Knight);
        EXPECT_EQ(record().EquipCloth, values.skin_4_Knight);
    }
    EXPECT_EQ(LinesContaining(log, "is not a skin of the heroine"), 2);
}

TEST_F(HeroineTest, AttackFromStandAndDuringAnAttackBothPlayTheAttack) {
    engine::Animator* look = heroine->NotRage_Anim;
    ASSERT_EQ(look->currentStateName(), PlayerSkelContorl::kStandState);
    heroine->SetAnimation(HeroAnimState::attack);
    // SetAnimation only arms the trigger. The animator takes it up in the next frame, which is why
    // the state is read after RunFrames.
    EXPECT_TRUE(look->GetTrigger(PlayerSkelContorl::kReAttackTrigger));
    RunFrames(1);
    EXPECT_EQ(look->currentStateName(), values.HeroineAttackState);

    // In the attack state a new attack restarts it through the any-state trigger.
    look->SetTrigger(PlayerSkelContorl::kReAttackTrigger);
    heroine->SetAnimation(HeroAnimState::attack);
    // The trigger set by hand above stands for one left over from an earlier attack. SetAnimation
    // has to clear it and arm the any-state trigger in its place.
    EXPECT_FALSE(look->GetTrigger(PlayerSkelContorl::kReAttackTrigger));
    EXPECT_TRUE(look->GetTrigger(PlayerSkelContorl::kAnyStateAttackTrigger));
    RunFrames(1);
    EXPECT_EQ(look->currentStateName(), values.HeroineAttackState);
    EXPECT_FALSE(look->GetTrigger(PlayerSkelContorl::kAnyStateAttackTrigger));

    // The clip's end brings her back to rest.
    RunSeconds(AttackState().length + kFrame);
    EXPECT_EQ(look->currentStateName(), PlayerSkelContorl::kStandState);
}

TEST_F(HeroineTest, StatesOtherThanAttackChangeNothing) {
    for (HeroAnimState state : {HeroAnimState::idle, HeroAnimState::move, HeroAnimState::attackAtferWait}) {
        heroine->SetAnimation(state);
        RunFrames(1);
        EXPECT_EQ(heroine->NotRage_Anim->currentStateName(), PlayerSkelContorl::kStandState);
        EXPECT_FALSE(heroine->NotRage_Anim->GetTrigger(PlayerSkelContorl::kReAttackTrigger));
        EXPECT_FALSE(heroine->Rage_anim->GetTrigger(PlayerSkelContorl::kReAttackTrigger));
    }
}

TEST_F(HeroineTest, RageShowsTheRageLookWhichAloneTakesTheAttack) {
    BerserkerRage* rage = effects.rage;
    rage->GetRage(static_cast<int32_t>(rage->max));
    ASSERT_TRUE(rage->isBerserkerRageMode);
    // The normal look is hidden through its renderer and the rage look is shown through its
    // object, hence the two kinds of check.
    EXPECT_FALSE(heroine->NotRage_render->enabled());
    EXPECT_TRUE(heroine->Rage_Object->activeInHierarchy());

    heroine->SetAnimation(HeroAnimState::attack);
    RunFrames(1);
    EXPECT_EQ(heroine->Rage_anim->currentStateName(), values.HeroineAttackState);
    // Both animators are checked, because an attack that also reached the hidden look would leave
    // it in the attack state, or with an armed trigger, when the rage ends.
    EXPECT_EQ(heroine->NotRage_Anim->currentStateName(), PlayerSkelContorl::kStandState);
    EXPECT_FALSE(heroine->NotRage_Anim->GetTrigger(PlayerSkelContorl::kReAttackTrigger));

    RunSeconds(rage->t + 1);
    ASSERT_FALSE(rage->isBerserkerRageMode);
    EXPECT_TRUE(heroine->NotRage_render->enabled());
    EXPECT_FALSE(heroine->Rage_Object->activeSelf());
}

TEST_F(HeroineTest, ATapShotThatLeavesPlaysTheAttack) {
    // Combat reaches the heroine's animation through this link. The test stops here when nothing
    // has set it, before the call below would use an empty one.
    ASSERT_TRUE(combat->links.playAttackAnimation);
    combat->links.playAttackAnimation();
    RunFrames(1);
    EXPECT_EQ(heroine->NotRage_Anim->currentStateName(), values.HeroineAttackState);
}

TEST_F(HeroineTest, EnteringAStatePlaysItsAnimationLoopingAtItsSpeed) {
    heroine->SetAnimation(HeroAnimState::attack);
    RunFrames(1);
    const WB_Values::State& attack = AttackState();
    const auto* figure = heroine->NotRage_Anim->gameObject()->GetComponent<engine::SkeletonAnimation>();
    const engine::SkeletonAnimation::TrackEntry* entry = figure->GetCurrent(SkelAnimationScript::kTrack);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation, attack.animationName);
    // The clip loops, so it is the state's length, run out below, that takes her out of the
    // attack.
    EXPECT_TRUE(entry->clip.loop);
    EXPECT_FLOAT_EQ(entry->timeScale, attack.speed);

    RunSeconds(attack.length + kFrame);
    // The entry is fetched again, because the change of state puts another animation on the track
    // and the old pointer belongs to the attack.
    entry = figure->GetCurrent(SkelAnimationScript::kTrack);
    EXPECT_EQ(entry->animation, values.HeroineStates.front().animationName);
    EXPECT_FLOAT_EQ(entry->timeScale, values.HeroineStates.front().speed);
}

TEST_F(HeroineTest, PlacesMoveHerUnderTheirParentToTheirPoint) {
    // The world boss place comes first and the normal one last, so she ends under the field again,
    // as the check after the loop expects.
    for (const char* name : {PlayerSkelContorl::kPresetWorldBoss, PlayerSkelContorl::kPresetNormal}) {
        SCOPED_TRACE(name);
        const auto& preset = *std::find_if(heroine->ZanPosDataList.begin(), heroine->ZanPosDataList.end(),
                                           [name](const ZanPosData& p) { return p.DataName == name; });
        heroine->ZanPosDataSET(name);
        EXPECT_EQ(heroine->gameObject()->parent(), preset.SetParentPivot);
        const engine::Vector3 at = heroine->transform().position();
        // The position is allowed a small error because it is read back in world space, through
        // the parent's transform. The scale is local and has to match exactly.
        EXPECT_NEAR(at.x, preset.Save_Pos.x, 1e-3f);
        EXPECT_NEAR(at.y, preset.Save_Pos.y, 1e-3f);
        EXPECT_EQ(heroine->transform().localScale(), preset.Save_Scale);
    }
    EXPECT_EQ(heroine->gameObject()->parent(), field.field);
}

TEST_F(HeroineTest, AnUnknownPlaceLeavesHerWhereSheIs) {
    const engine::Vector3 before = heroine->transform().position();
    engine::LogCapture log;
    heroine->ZanPosDataSET("Field_Nowhere");
    EXPECT_EQ(heroine->transform().position(), before);
    EXPECT_EQ(heroine->gameObject()->parent(), field.field);
    EXPECT_EQ(LinesContaining(log, "no place named"), 1);
}

}  // namespace
}  // namespace worldbosstest
