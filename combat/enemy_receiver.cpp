/*
 * Carries one enemy from set-up to death. Init or DungeonInit starts the intro, shows the picture
 * and fills HP and HP_MAX; after that CalHP takes each hit and either plays the hit feedback and
 * redraws the bar, or hands over to Dead. combatType, fixed during set-up, decides whether the
 * enemy's own bar or the shared BossStatus bar is driven and how the death is reported.
 * isAnimation goes up with the intro and comes down in AnimationEnd; GameUtil::CanTargetEnemy
 * refuses the enemy in between.
 */
#include "combat/enemy_receiver.h"

#include <string>

#include "combat/boss_status.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "combat/effects/enemy_shake.h"
#include "engine/scene.h"
#include "engine/sequence.h"
#include "platform/bignum.h"
#include "shell/localization.h"

void EnemyReceiver::Awake() {
    if (anim == nullptr) anim = gameObject()->GetComponent<engine::Animator>();
    if (shake == nullptr) shake = gameObject()->GetComponent<EnemyShake>();
}

void EnemyReceiver::StartIntro() {
    isAnimation = true;
    isWithdrawn = false;
    if (anim) anim->CrossFade(kIntroState, 0);
}

void EnemyReceiver::ShowPicture(std::string_view spriteName) {
    // A flash left over from the previous enemy would otherwise tint the new picture.
    render->SetFloat(engine::SpriteRenderer::kFlashAmount, 0);
    sr_my->sprite = spriteName;
    // Dead switches this renderer off, so each set-up has to switch it on again.
    sr_my->SetEnabled(true);
}

void EnemyReceiver::Init(const Enemy& row, const STAGE& stage, CombatType kind) {
    StartIntro();
    // Only the address is kept, so the row must stay alive until Dead has reported it; the stage
    // is copied.
    myData = &row;
    stageData = stage;
    // Has to be set before SetBossLook and RefreshHPSlider, which both branch on it.
    combatType = kind;
    ShowPicture(row.spt ? CombatServices::SpriteNameView(*row.spt) : std::string_view());
    // The bar's place comes from the picture as it stands before this row's scale.
    const engine::SpriteRenderer::Bounds bounds = sr_my->bounds();
    myPivot->transform().SetLocalScale({row.playSize, row.playSize, row.playSize});
    // Top centre of the picture: with its centre at y = 2 and a half height of 1.5, the bar sits
    // at y = 3.5.
    pivot_HP_position = {bounds.center.x, bounds.center.y + bounds.extents.y, 0};

    BossStatus& status = BossStatus::Required();
    if (kind == CombatType::Normal) {
        if (pivot_HP) pivot_HP->SetActive(true);
        status.pivot->SetActive(false);
        HP = HP_MAX = stage.StageMonsterHP;
        SetPivotHPposition();
    } else {
        status.pivot->SetActive(true);
        SetBossLook(row);
        HP = HP_MAX = stage.StageMonsterHP;
        if (engine::SkeletonAnimation* warning = CombatState::Current().anim_BossWarning) {
            warning->gameObject()->SetActive(true);
            warning->SetAnimation(0, "Warning", false);
        }
    }
    // Comes after HP and HP_MAX are equal, so the bar opens full.
    RefreshHPSlider();
}

void EnemyReceiver::SetBossLook(const Enemy& row) {
    BossStatus& status = BossStatus::Required();
    status.ShowIcon(row.spt ? *row.spt : std::string(), combatType == CombatType::Boss);
    if (status.Text_BOSS_Name) {
        // A reference to the label's own string, so the name is built in place from the boss
        // label, a space and the localized name.
        std::string& name = status.Text_BOSS_Name->text;
        name = bossLabel_.Text();
        name += ' ';
        name += Localization::GetText(row.LocalizationTextKey);
    }
}

// Leaves myData alone, since the dungeon branch of Dead does not read it.
void EnemyReceiver::DungeonInit(const STAGE& stage, const Dungeon& row) {
    StartIntro();
    stageData = stage;
    combatType = CombatType::Dungeon;
    ShowPicture(CombatServices::SpriteNameView(row.Sprite_Enemy_index));
    myPivot->transform().SetLocalScale({row.PlaySize, row.PlaySize, row.PlaySize});
    if (engine::Text* name = BossStatus::Required().Text_BOSS_Name) name->text = row.objectName;
    CombatServices::PlaySound(SoundTarget::BattleShowBossHP);
    CombatServices::PlaySound(SoundTarget::EncountBoss);
    HP = HP_MAX = stage.StageMonsterHP;
}

// HP never goes below zero: 50 points hit for 80 become 0, not -30. Zero is what the other code
// tests to tell that the enemy is dead.
void EnemyReceiver::CalHP(const mpz_class& damage) {
    SetPivotHPposition();
    render->SetFloat(engine::SpriteRenderer::kFlashAmount, 0);
    // In place, so the hit points keep their storage.
    if (HP >= damage) {
        HP -= damage;
    } else {
        HP = 0;
    }
    if (HP != 0) {
        // A hit during a running flash starts no second one, whose glow the first sequence would
        // cut short when it ends.
        if (!isBlink && gameObject()->activeInHierarchy()) StartSequence(HitFlash());
        if (shake) shake->DoShake();
        RefreshHPSlider();
        return;
    }
    Dead();
    // The killing hit may land in the middle of a flash; clearing both values lets the next enemy
    // in this slot start unlit and able to flash.
    render->SetFloat(engine::SpriteRenderer::kFlashAmount, 0);
    isBlink = false;
}

engine::Sequence EnemyReceiver::HitFlash() {
    isBlink = true;
    render->SetFloat(engine::SpriteRenderer::kFlashAmount, kFlashAmount);
    co_await engine::Seconds(kFlashSeconds);
    render->SetFloat(engine::SpriteRenderer::kFlashAmount, 0);
    isBlink = false;
}

void EnemyReceiver::RefreshHPSlider() {
    // A maximum of zero would divide by zero, so it counts as a full bar; otherwise 30 of 120
    // points give 0.25.
    receiveRatio = HP_MAX == 0 ? 1.0f : static_cast<float>(platform::Ratio(HP, HP_MAX));
    if (Text_HP_value) Text_HP_value->text = UnitMath::BigToText(HP);
    if (combatType == CombatType::Normal) {
        if (spt_HP_fillamount) spt_HP_fillamount->fillAmount = receiveRatio;
    } else {
        BossStatus::Required().SetHPratio(receiveRatio);
    }
}

void EnemyReceiver::SetPivotHPposition() {
    if (pivot_HP) pivot_HP->transform().SetPosition(pivot_HP_position);
}

void EnemyReceiver::HPSliderVisibleSet() {
    if (pivot_HP == nullptr) return;
    // The HP test keeps a late animation event from bringing back the bar of a dead enemy.
    pivot_HP->SetActive(combatType == CombatType::Normal && HP != 0);
}

void EnemyReceiver::Dead() {
    if (Text_HP_value) Text_HP_value->text.clear();
    CombatState& combat = CombatState::Current();
    // In these states the death is not reported and the picture stays; only the hit-point text has
    // been cleared. The last case needs both stage flags at once.
    if (combat.isFirstLoginScreen() || combat.isCombatPause ||
        (combat.isStageClearAnimate && combat.isStageInitialize)) {
        return;
    }
    if (combatType == CombatType::Dungeon) {
        combat.Clear_Dungeon();
    } else {
        combat.report_EnemyDead(combatType, myData, render->bounds());
    }
    if (particle_dead) particle_dead->Play();
    sr_my->SetEnabled(false);
    if (isBossKind()) {
        // CalHP skips RefreshHPSlider on the killing hit, so the shared bar is emptied here.
        BossStatus::Required().SetHPratio(0);
    } else if (pivot_HP) {
        pivot_HP->SetActive(false);
    }
    if (shake) shake->ShakeReset();
}
