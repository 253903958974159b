/*
 * Builds the battlefield's object tree from the scene values and wires its components together.
 * Things that fight or fly live under the scaled field object, while bars, banners and the retry
 * button live under an unscaled overlay on the canvas. Build creates the enemies first, because
 * the boss bar later fills in the boss's hit point text and borrows the monsters' bars.
 * PlayerCombat and BossStatus end up sharing the retry button, and the button callbacks lead back
 * into these two.
 */
#include "combat/combat_scene.h"

#include <string>

#include "combat/effects/enemy_shake.h"
#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/localization_update_component_text.h"
#include "state/ui_builder.h"

namespace {

constexpr engine::Color kHPFill{0.85f, 0.15f, 0.15f, 1};
constexpr engine::Color kTimerFill{0.95f, 0.8f, 0.2f, 1};
constexpr const char* kDeadEffect = "particle_dead";
constexpr std::string_view kRetryKey = "UI_ETC_015";

std::vector<engine::GameObject*> PointObjects(engine::GameObject* parent, const std::string& name,
                                              const std::vector<ScenePoint>& points) {
    std::vector<engine::GameObject*> objects;
    for (size_t i = 0; i < points.size(); ++i) {
        // Names count from 0 and the list keeps the order of `points`, so index i here is index i
        // in the scene values.
        objects.push_back(UiBuilder::Child(parent, name + "_" + std::to_string(i), points[i]));
    }
    return objects;
}

// The intro clip: the enemy cannot be shot until its end event.
engine::Animator* IntroAnimator(engine::GameObject* enemy, EnemyReceiver* receiver, float seconds) {
    auto* anim = enemy->AddComponent<engine::Animator>();
    anim->AddState(CombatScene::kIdleState, 1, true);
    anim->AddState(EnemyReceiver::kIntroState, seconds);
    // When the intro has run its length the enemy falls back to idle without outside help.
    anim->AddExitTransition(EnemyReceiver::kIntroState, CombatScene::kIdleState);
    // Both events sit at the very end of the clip, so the enemy becomes a target and gets its hit
    // point bar only once the intro is over. A change of `seconds` moves the clip's end and both
    // events together.
    anim->AddEvent(EnemyReceiver::kIntroState, seconds, EnemyReceiver::kAnimationEndEvent);
    anim->AddEvent(EnemyReceiver::kIntroState, seconds, EnemyReceiver::kHPSliderVisibleEvent);
    // Keeps a raw pointer to the receiver; BuildEnemy puts the receiver and this animator on the
    // same object.
    anim->onAnimationEvent.AddListener([receiver](const std::string& event) {
        if (event == EnemyReceiver::kAnimationEndEvent) receiver->AnimationEnd();
        if (event == EnemyReceiver::kHPSliderVisibleEvent) receiver->HPSliderVisibleSet();
    });
    return anim;
}

}  // namespace

CombatScene::Components CombatScene::Build(engine::GameObject* canvas, const CombatValues& v,
                                           engine::GameObject* pickupLayer) {
    engine::GameObject* field = UiBuilder::Child(canvas, "CombatField");
    // Position and scale turn field units into canvas units for everything below. With a
    // FieldPosition.x of 50 and a FieldUnit of 100, a child at x = 2 lands at 50 + 2 * 100 = 250
    // on the canvas. Both must be set before BuildPickups, which copies them and converts through
    // them.
    field->transform().SetAnchoredPosition({v.FieldPosition.x, v.FieldPosition.y});
    field->transform().SetLocalScale({v.FieldUnit, v.FieldUnit, 1});

    auto* combat = UiBuilder::Child(field, "PlayerCombat")->AddComponent<PlayerCombat>();
    combat->waitTime_SceneIntro = v.waitTime_SceneIntro;
    combat->waitTime_SceneClear = v.waitTime_SceneClear;
    combat->waitTime_SceneBoss = v.waitTime_SceneBoss;
    combat->AutoPotionUse = v.AutoPotionUse;

    // A child of the canvas, not of the field, so the boxes below it are in canvas units and
    // escape the field's scale.
    engine::GameObject* overlay = UiBuilder::Child(canvas, "CombatOverlay");
    // BuildBossBar reads normals[0] to normals[2], so the scene values must give at least three
    // slots and this loop must run before it.
    for (size_t i = 0; i < v.MonsterSlots.size(); ++i) {
        combat->normals.push_back(
            BuildEnemy(field, overlay, "Enemy_" + std::to_string(i), v.MonsterSlots[i], v, true));
    }
    // No bar of its own: the boss's hit points show on the boss bar, and BuildBossBar sets its
    // text.
    combat->boss = BuildEnemy(field, overlay, "Boss", v.BossSlot, v, false);
    combat->weaponControl = BuildLauncher(field, v);
    combat->Attack_Particle_Group = UiBuilder::Child(field, "Attack_Particle_Group");
    ParticleGold* pickups = BuildPickups(field, pickupLayer, v);
    BossStatus* status = BuildBossBar(overlay, combat, v);
    BuildBanners(overlay, combat, v);
    return {combat, combat->weaponControl, status, pickups, field};
}

EnemyReceiver* CombatScene::BuildEnemy(engine::GameObject* field, engine::GameObject* overlay,
                                       const std::string& name, ScenePoint place,
                                       const CombatValues& v, bool ownBar) {
    // Two nested objects: the outer "_Slot" carries the place, and the enemy sits inside it.
    // Moving the enemy is thus relative to its slot and does not lose the slot's position.
    engine::GameObject* slot =
        UiBuilder::Child(UiBuilder::Child(field, name + "_Slot", place), name);
    slot->AddComponent<EnemyShake>();
    auto* enemy = slot->AddComponent<EnemyReceiver>();
    // The receiver has to exist already, since the animator's listener calls it.
    enemy->anim = IntroAnimator(slot, enemy, v.IntroSeconds);
    enemy->myPivot = UiBuilder::Child(slot, "myPivot");
    engine::GameObject* picture = UiBuilder::Child(enemy->myPivot, "sr_my");
    // `render` and `sr_my` are the same renderer, so switching one off switches off both. It
    // starts off, leaving the enemy unseen until other code enables it.
    enemy->sr_my = enemy->render = picture->AddComponent<engine::SpriteRenderer>();
    enemy->sr_my->size = {v.EnemySize, v.EnemySize};
    enemy->sr_my->SetEnabled(false);
    enemy->myHeadPoint = UiBuilder::Child(slot, "myHeadPoint");
    auto* dead = UiBuilder::Child(slot, kDeadEffect)->AddComponent<engine::ParticleSystem>();
    // Keeps the death effect from playing as soon as the scene starts.
    dead->playOnAwake = false;
    enemy->particle_dead = dead;
    if (ownBar) {
        // The bar hangs on the overlay, not on the enemy, so it does not follow the enemy's
        // movement or active state. It starts hidden.
        enemy->pivot_HP = UiBuilder::Child(overlay, name + "_pivot_HP");
        const UiBuilder::Box bar = ToBox(v.MonsterHPBar);
        enemy->spt_HP_fillamount = UiBuilder::FillBar(enemy->pivot_HP, "spt_HP_fillamount", bar, kHPFill);
        enemy->Text_HP_value =
            UiBuilder::Outlined(UiBuilder::Label(enemy->pivot_HP, "Text_HP_value", bar, v.HPFontSize));
        enemy->pivot_HP->SetActive(false);
    }
    return enemy;
}

WeaponControl* CombatScene::BuildLauncher(engine::GameObject* field, const CombatValues& v) {
    auto* weapon =
        UiBuilder::Child(field, "WeaponControl", v.Launcher)->AddComponent<WeaponControl>();
    weapon->Sprite_RageMode_Meteo = v.Sprite_RageMode_Meteo;
    weapon->BulletSpeed_Normal = v.BulletSpeed_Normal;
    weapon->BulletSpeed_Meteo = v.BulletSpeed_Meteo;
    weapon->BulletSpeed_RageMeteo = v.BulletSpeed_RageMeteo;
    weapon->InstantatePosRandomValue = v.InstantatePosRandomValue;
    // The points are children of the field, not of the launcher, so their coordinates do not shift
    // when the launcher is placed elsewhere.
    weapon->Point_Blue = PointObjects(field, "Point_Blue", v.Point_Blue);
    weapon->Point_Green = PointObjects(field, "Point_Green", v.Point_Green);
    weapon->shotSpriteSize = {v.ShotSize, v.ShotSize};
    return weapon;
}

ParticleGold* CombatScene::BuildPickups(engine::GameObject* field, engine::GameObject* pickupLayer,
                                        const CombatValues& v) {
    engine::GameObject* space = field;
    if (pickupLayer != nullptr) {
        space = UiBuilder::Child(pickupLayer, "PickupField");
        space->transform().SetAnchoredPosition(field->transform().anchoredPosition());
        space->transform().SetLocalScale(field->transform().localScale());
    }
    auto* pickups = UiBuilder::Child(space, "ParticleGold")->AddComponent<ParticleGold>();
    // The points of the path stay in the field even when the pickups fly on another layer.
    pickups->BezierPoint = {{PointObjects(field, "PickupVia1", v.PickupVia1)},
                            {PointObjects(field, "PickupVia2", v.PickupVia2)}};
    // The counters sit on the canvas; their points live in the field at the same place on screen.
    auto counter = [field](const char* name, ScenePoint onCanvas) {
        // Goes from canvas to world and from world to field units, undoing the field's placement.
        // With a position of 50 and a unit of 100, a counter at canvas x = 250 gets (250 - 50) /
        // 100 = 2 in the field.
        const engine::RectTransform* canvas = field->transform().parent();
        const engine::Vector3 world = canvas->TransformPoint(onCanvas);
        return UiBuilder::Child(field, name, field->transform().InverseTransformPoint(world));
    };
    pickups->LastPoint_Gold = counter("LastPoint_Gold", v.GoldCounter);
    pickups->LastPoint_Dia = counter("LastPoint_Dia", v.DiaCounter);
    pickups->LastPoint_Soul = counter("LastPoint_Soul", v.SoulCounter);
    pickups->pickupSize = {v.PickupSize, v.PickupSize};
    return pickups;
}

BossStatus* CombatScene::BuildBossBar(engine::GameObject* overlay, PlayerCombat* combat,
                                      const CombatValues& v) {
    auto* status = UiBuilder::Child(overlay, "BossStatus")->AddComponent<BossStatus>();
    // Found while hidden too: a stage sequence still running behind the world boss asks for it while
    // the overlay is hidden.
    BossStatus::SetInstance(status);
    // The bar is a child of the status object, so hiding it leaves the object that carries the
    // timer active.
    engine::GameObject* bar =
        UiBuilder::Picture(status->gameObject(), "pivot", ToBox(v.BossBar), UiBuilder::kBarBack)
            ->gameObject();
    status->pivot = bar;
    status->BossIcon = UiBuilder::Picture(bar, "BossIcon", ToBox(v.BossIcon));
    status->Spt_HP_Value = UiBuilder::FillBar(bar, "Spt_HP_Value", ToBox(v.BossHP), kHPFill);
    status->Spt_Time_Value = UiBuilder::FillBar(bar, "Spt_Time_Value", ToBox(v.BossTimer), kTimerFill);
    status->Text_BOSS_Name = UiBuilder::WhiteLabel(bar, "Text_BOSS_Name", ToBox(v.BossName), v.BossFontSize);
    status->Text_TIME_value =
        UiBuilder::WhiteLabel(bar, "Text_TIME_value", ToBox(v.BossTimeText), v.BossFontSize);
    // Fills the gap BuildEnemy left for the boss. It uses the same box as the hit point fill, so
    // the number lies on the bar.
    combat->boss->Text_HP_value =
        UiBuilder::WhiteLabel(bar, "Text_HP_value", ToBox(v.BossHP), v.BossFontSize);
    UiBuilder::LabelledButton giveUp =
        UiBuilder::Button(bar, "Btn_ExitBossRoom", ToBox(v.GiveUpButton), v.BossFontSize);
    giveUp.label->text = "X";
    giveUp.button->onClick.AddListener([combat] { combat->ExitBossRoom(); });
    // Stays hidden until ShowNewBoss activates the pivot.
    bar->SetActive(false);

    // Placed on the overlay beside the bar, so it can show while the bar is hidden.
    UiBuilder::LabelledButton retry =
        UiBuilder::Button(overlay, "pivot_BOSS_RetryBtn", ToBox(v.RetryButton), v.BossFontSize);
    // The boss's icon on the left, the word on the rest.
    const float side = v.RetryButton.height;
    // Positions are centres measured from the button's middle. For a button 200 wide and 60 high,
    // the icon is 60 wide at (60 - 200) / 2 = -70 and covers -100 to -40; the label is 140 wide at
    // 30 and covers -40 to 100. They meet without overlap as long as the button is wider than
    // high.
    status->BossRetryIcon = UiBuilder::Picture(retry.button->gameObject(), "BossRetryIcon",
                                               {{(side - v.RetryButton.width) / 2, 0}, {side, side}});
    retry.label->transform().SetAnchoredPosition({side / 2, 0});
    retry.label->transform().SetSize({v.RetryButton.width - side, side});
    LocalizationUpdateComponentText::BindLabel(std::string(kRetryKey), retry.label);
    retry.button->onClick.AddListener([status] { status->ReTryNextBoss(); });
    // Both components hold the same object, so a button shown by BossStatus can be hidden by
    // PlayerCombat and the other way round.
    status->pivot_BOSS_RetryBtn = combat->pivot_BOSS_RetryBtn = retry.button->gameObject();
    combat->pivot_BOSS_RetryBtn->SetActive(false);

    // Lent to the status so that ReTryNextBoss can hide the monsters' bars. They are set because
    // the normal enemies were built with a bar of their own.
    status->pivot_HP_normal_01 = combat->normals[0]->pivot_HP;
    status->pivot_HP_normal_02 = combat->normals[1]->pivot_HP;
    status->pivot_HP_normal_03 = combat->normals[2]->pivot_HP;
    return status;
}

void CombatScene::BuildBanners(engine::GameObject* overlay, PlayerCombat* combat, const CombatValues& v) {
    engine::Image* warningPicture =
        UiBuilder::Picture(overlay, "anim_BossWarning", ToBox(v.BossWarning), "Boss_Warning");
    auto* warning = warningPicture->gameObject()->AddComponent<engine::SkeletonAnimation>();
    warning->DefineAnimation(kWarningAnimation, v.BossWarningSeconds);
    // The warning shows for one run of its animation.
    warning->onComplete.AddListener(
        [warning](const engine::SkeletonAnimation::TrackEntry&) { warning->gameObject()->SetActive(false); });
    // Starts hidden, and hides itself again after each run, so whoever plays the warning has to
    // activate the object first.
    warning->gameObject()->SetActive(false);
    combat->anim_BossWarning = warning;

    engine::Image* banner =
        UiBuilder::Picture(overlay, "Text_StageClear", ToBox(v.StageClearBanner), "Text_StageClear");
    auto* anim = banner->gameObject()->AddComponent<engine::Animator>();
    anim->AddState(kIdleState, 1, true);
    anim->AddState(PlayerCombat::kStageClearState, v.StageClearSeconds);
    // The return to idle is what ends the banner: entering idle runs the behaviour below, which
    // switches the picture off.
    anim->AddExitTransition(PlayerCombat::kStageClearState, kIdleState);
    // The banner is seen while its clip plays.
    anim->AddStateEnterBehaviour("", [banner](const std::string& state) {
        banner->SetEnabled(state == PlayerCombat::kStageClearState);
    });
    // Only the picture is switched off, not its object, so the animator can still enter the clear
    // state and bring the banner back.
    banner->SetEnabled(false);
    combat->Text_StageClear = anim;
}
