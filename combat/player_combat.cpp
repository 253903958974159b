// PlayerCombat's frame: slot visibility, the attack step with its input and target choice, the
// automatic potions, and the boss timer's hold and time-out. The stage sequences and the kill report
// are in player_combat_stages.cpp.

#include "combat/player_combat.h"

#include <iterator>

#include "combat/boss_status.h"
#include "combat/combat_services.h"
#include "combat/effects/berserker_rage.h"
#include "combat/effects/bg_changer.h"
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
    const PlayerData& player = PlayerData::Required();
    return StatCalc::Cal_PlayerAttackRate(player.saveData(), player.defaultData);
}

void AddRage() {
    BerserkerRage::Required().GetRage(kRagePerShot);
}

}  // namespace

void PlayerCombat::InitPlayerCombat() {
    // Starts with a full interval, so the first timer shot does not fall on the entry frame.
    AutoAtkTimer = AttackInterval();
    INIT_STAGE(PlayerData::Record().stage);
}

void PlayerCombat::Update() {
    if (isFirstLoginScreen()) return;
    if (isCombatPause) {
        // The world boss fight runs while normal combat is paused, so attacks go on here, without
        // slots or potions. Each link is tested before its call because it may be empty.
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
        // The HP bar also follows the slot's sprite, so a slot whose sprite is off shows no bar.
        if (slot->pivot_HP) slot->pivot_HP->SetActive(normalWave && slot->sr_my->enabled());
    }
}

void PlayerCombat::UseAutoPotions() {
    PlayerUse& use = PlayerUse::Required();
    // The preferences are read again only when their change count has moved. The stored count
    // starts at UINT64_MAX so that the first call reads them.
    if (autoPotionPrefs_ != engine::PlayerPrefs::Changes()) {
        autoPotionPrefs_ = engine::PlayerPrefs::Changes();
        for (size_t i = 0; i < kAutoPotionKeys.size(); ++i) {
            autoPotionOn_[i] = engine::PlayerPrefs::GetInt(kAutoPotionKeys[i]) == kAutoPotionOn;
        }
    }
    for (int32_t i = 0; i < static_cast<int32_t>(kAutoPotionKeys.size()); ++i) {
        if (autoPotionOn_[static_cast<size_t>(i)]) use.AutoUsePotion(i);
    }
}

void PlayerCombat::AttackStep() {
    // Stops counting once at or below 0; the last line of this method sets it again.
    if (AutoAtkTimer > 0) AutoAtkTimer -= engine::Time::deltaTime();
    inputType = ReadInput();
    const BulletType kind = inputType == InputType::timer ? BulletType::meteo : BulletType::normal;
    if (links.isWBStart && links.isWBStart()) {
        // A shot is tried only when there is input, and rage and the animation follow only when
        // the weapon reports that it fired.
        if (inputType != InputType::none && weaponControl && weaponControl->Fire_TargetWB(kind)) {
            if (inputType == InputType::tap && links.playAttackAnimation) links.playAttackAnimation();
            AddRage();
        }
    } else {
        // Chosen even without input, because having no living target is what starts the stage
        // clear. While a stage is being set up it does not count as cleared.
        target = SelectPriority();
        if (target == nullptr) {
            if (!isStageInitialize) StartStageClear();
        } else if (inputType != InputType::none && weaponControl && weaponControl->Fire(kind, target)) {
            if (inputType == InputType::tap && links.playAttackAnimation) links.playAttackAnimation();
            AddRage();
        }
    }
    // Set again even when nothing was fired. The overshoot is dropped: from -0.01 with an interval
    // of 0.5 it restarts at 0.5, not 0.49. The interval is computed afresh, so changed stats count
    // from the next round.
    if (AutoAtkTimer <= 0) AutoAtkTimer = AttackInterval();
}

PlayerCombat::InputType PlayerCombat::ReadInput() {
    const bool tap = engine::Input::GetPointerDown();
    // The timer wins over a tap in the same frame: that frame gives one meteo shot and no tap
    // animation.
    if (AutoAtkTimer <= 0 && SelectPriority() != nullptr) return InputType::timer;
    return tap ? InputType::tap : InputType::none;
}

// The first living slot in list order draws all fire until its HP is 0. Pets ask here too, so they
// aim where the heroine does.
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
    // An empty link counts as no popup showing.
    return !(links.isItemPopupShowing && links.isItemPopupShowing());
}

CombatState& CombatState::Current() {
    return PlayerCombat::Required();
}

bool PlayerCombat::isBossTimerHeld() const {
    // The null test has to stay first, since the later conditions read the boss.
    if (boss == nullptr || isFirstLoginScreen() || isCombatPause || boss->isAnimation || isStageInitialize) {
        return true;
    }
    // A boss that has died is never also a time-out: its timer stops with it.
    const bool bossFight = combatType != CombatType::Normal;
    return bossFight && (isStageClearAnimate || boss->HP == 0);
}

void PlayerCombat::BossTimedOut() {
    const PlayerSaveData& data = PlayerData::Record();
    // Remembered now because Fail_Dungeon puts combat back to Normal, and the background reset
    // below still needs to know.
    const bool dungeon = combatType == CombatType::Dungeon;
    if (dungeon) Fail_Dungeon();
    // Shots still flying at the boss deal nothing once it has left the fight.
    if (boss) boss->isWithdrawn = true;
    INIT_STAGE(data.stage);
    if (dungeon) BGchanger::Required().SetDefault();
}

void PlayerCombat::ExitBossRoom() {
    BossStatus::Required().GiveUp();
}

void PlayerCombat::BossStatusReset(const Dungeon* row, bool leaving, const mpz_class& hitPoints) {
    BossStatus& status = BossStatus::Required();
    // Leaving wins over a given row; a missing row is treated like leaving, with the text at 0 and
    // the name cleared.
    const bool entering = !leaving && row != nullptr;
    if (boss && boss->Text_HP_value) {
        boss->Text_HP_value->text = entering ? UnitMath::BigToText(hitPoints) : "0";
    }
    if (entering) {
        status.ShowDungeonBoss(row->objectName);
    } else {
        status.ClearName();
    }
}
