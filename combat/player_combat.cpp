// PlayerCombat's frame: slot visibility, the attack step with its input and target choice, and the
// automatic potions. The stage sequences and the kill report are in player_combat_stages.cpp.

#include "combat/player_combat.h"

#include <iterator>

#include "combat/boss_status.h"
#include "combat/combat_services.h"
#include "combat/effects/berserker_rage.h"
#include "combat/effects/player_use.h"
#include "combat/enemy_receiver.h"
#include "combat/weapon_control.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "state/player_data.h"
#include "state/stat_calc.h"

namespace {

constexpr int32_t kRagePerShot = 1;
constexpr int kAutoPotionOn = 1;

float AttackInterval() {
    const PlayerData* player = CombatServices::Player();
    return player ? StatCalc::Cal_PlayerAttackRate(player->saveData(), player->defaultData) : 0;
}

void AddRage() {
    if (BerserkerRage* rage = BerserkerRage::Instance()) rage->GetRage(kRagePerShot);
}

}  // namespace

void PlayerCombat::InitPlayerCombat() {
    AutoAtkTimer = AttackInterval();
    if (const PlayerSaveData* data = CombatServices::Record()) INIT_STAGE(data->stage);
}

void PlayerCombat::Update() {
    if (isFirstLoginScreen()) return;
    if (isCombatPause) {
        const bool windowOpen = links.isWBStart && links.isWBStart() && links.isWBAttackWindowOpen &&
                                links.isWBAttackWindowOpen();
        if (windowOpen) AttackStep();
        return;
    }
    ShowSlots();
    AttackStep();
    if (AutoPotionUse) UseAutoPotions();
}

void PlayerCombat::ShowSlots() {
    const bool normalWave = combatType == CombatType::Normal;
    for (EnemyReceiver* slot : normals) {
        slot->gameObject()->SetActive(normalWave);
        if (slot->pivot_HP) slot->pivot_HP->SetActive(normalWave && slot->sr_my->enabled());
    }
}

void PlayerCombat::UseAutoPotions() {
    PlayerUse* use = PlayerUse::Instance();
    if (use == nullptr) return;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kAutoPotionKeys)); ++i) {
        if (engine::PlayerPrefs::GetInt(kAutoPotionKeys[i]) == kAutoPotionOn) use->AutoUsePotion(i);
    }
}

void PlayerCombat::AttackStep() {
    if (AutoAtkTimer > 0) AutoAtkTimer -= engine::Time::deltaTime();
    inputType = ReadInput();
    const BulletType kind = inputType == InputType::timer ? BulletType::meteo : BulletType::normal;
    if (links.isWBStart && links.isWBStart()) {
        if (inputType != InputType::none && weaponControl && weaponControl->Fire_TargetWB(kind)) {
            if (inputType == InputType::tap && links.playAttackAnimation) links.playAttackAnimation();
            AddRage();
        }
    } else {
        target = SelectPriority();
        if (target == nullptr) {
            if (!isStageInitialize) StartStageClear();
        } else if (inputType != InputType::none && weaponControl && weaponControl->Fire(kind, target)) {
            if (inputType == InputType::tap && links.playAttackAnimation) links.playAttackAnimation();
            AddRage();
        }
    }
    if (AutoAtkTimer <= 0) AutoAtkTimer = AttackInterval();
}

PlayerCombat::InputType PlayerCombat::ReadInput() {
    const bool tap = engine::Input::GetPointerDown();
    if (AutoAtkTimer <= 0 && SelectPriority() != nullptr) return InputType::timer;
    return tap ? InputType::tap : InputType::none;
}

EnemyReceiver* PlayerCombat::SelectPriority() const {
    switch (combatType) {
        case CombatType::Boss:
        case CombatType::Dungeon:
            return boss && boss->HP > 0 ? boss : nullptr;
        case CombatType::Normal:
            for (EnemyReceiver* slot : normals) {
                if (slot->HP > 0) return slot;
            }
            return nullptr;
    }
    return nullptr;
}

bool PlayerCombat::IsItemPopupClosed() const {
    return !(links.isItemPopupShowing && links.isItemPopupShowing());
}

void PlayerCombat::ExitBossRoom() {
    if (BossStatus* status = BossStatus::Instance()) status->time = 0;
}

void PlayerCombat::BossStatusReset(const Dungeon* row, bool leaving, const mpz_class& hitPoints) {
    BossStatus* status = BossStatus::Instance();
    if (status == nullptr) return;
    const bool entering = !leaving && row != nullptr;
    if (status->Text_BOSS_Name) status->Text_BOSS_Name->text = entering ? row->objectName : "";
    if (status->Text_TIME_value) status->Text_TIME_value->text = entering ? BossStatus::kFullTimeText : "";
    if (boss && boss->Text_HP_value)
        boss->Text_HP_value->text = entering ? UnitMath::BigToText(hitPoints) : "0";
    if (entering) status->SetHPratio(1);
    if (status->Spt_Time_Value) status->Spt_Time_Value->fillAmount = entering ? 1.0f : 0.0f;
    if (entering) status->time = BossStatus::BossTimeLimit;
    status->RefreshTimeratio();
}
