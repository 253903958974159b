// PlayerCombat's stage ladder: the stage start and stage clear sequences, the stage unlocks and the kill
// report.

#include <algorithm>
#include <string>

#include "combat/boss_status.h"
#include "combat/combat_services.h"
#include "combat/effects/bg_changer.h"
#include "combat/enemy_receiver.h"
#include "combat/game_util_combat.h"
#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/sequence.h"
#include "shell/re_act_ui.h"
#include "state/dungeon_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/pref_keys.h"
#include "state/record_rules.h"

namespace {

// Stages 5, 10, 15 and so on are boss stages. The same number is the divisor that widens the
// choice of monsters in SetUpNormalWave.
constexpr int32_t kBossEvery = 5;
constexpr int32_t kNewBackgroundEvery = 10;
constexpr int32_t kReviewStage = 101;
// The pet a boss clear grants once the record reaches this stage, by its place in the equipment list.
constexpr int32_t kStagePetStage = 100;
constexpr size_t kStagePetRow = 14;
constexpr const char* kKillBlockFailure = "[PlayerCombat] Line 600:640 EnemyData NulReferenceException";

void RefreshEquipBonus() {
    PlayerData::Required().RefreshEquipBonus();
}

}  // namespace

// The button's visibility is itself the state that holds the ladder in place. While it shows, boss
// stages are played as normal waves, a clear does not advance the stage, and stage unlocks are not
// granted.
bool PlayerCombat::retryShowing() const {
    return pivot_BOSS_RetryBtn && pivot_BOSS_RetryBtn->activeSelf();
}

// The flag is raised inside the sequence and lowered by FinishStageStart; a request that arrives
// in between is dropped, not queued.
void PlayerCombat::INIT_STAGE(int32_t s) {
    if (isStageInitialize) return;
    StartSequence(StageInitRoutine(s));
}

void PlayerCombat::StartStageClear() {
    if (!isStageClearAnimate) StartSequence(StageClearRoutine());
}

// Settles the kind of the stage first, then builds nowSTAGE, then fills the enemy slots. Every
// path has to reach FinishStageStart, even the one that only logs an error, or INIT_STAGE would
// ignore all later stages.
engine::Sequence PlayerCombat::StageInitRoutine(int32_t s) {
    PlayerSaveData& data = PlayerData::Record();
    // A dungeon's stage number is only its boss's strength: the ladder's own events stay with the ladder.
    const bool ladderStage = combatType != CombatType::Dungeon;
    if (ladderStage && s == kReviewStage && engine::PlayerPrefs::GetString(PrefKeys::Review).empty() &&
        links.showReviewNotice) {
        links.showReviewNotice();
    }
    isStageInitialize = true;
    co_await engine::Seconds(waitTime_SceneIntro);

    BGchanger& background = BGchanger::Required();
    if (ladderStage && s % kNewBackgroundEvery == 0 && !retryShowing()) background.SetBackgroundIndex();
    // Stage 12 is a normal wave; stage 15 is a boss fight, unless the retry button shows, which
    // makes it a normal wave too. A dungeon keeps its kind whatever the number.
    if (combatType == CombatType::Dungeon) {
        // Hiding the button also ends the retry state, so a boss stage resumed after the dungeon
        // can be a boss fight again.
        if (pivot_BOSS_RetryBtn) pivot_BOSS_RetryBtn->SetActive(false);
    } else if (s % kBossEvery != 0 || retryShowing()) {
        if (s % kBossEvery == 0) data.stage = s;
        combatType = CombatType::Normal;
        background.SetDefault();
    } else {
        combatType = CombatType::Boss;
        background.SetBossBG();
    }
    // Built only once the kind is settled, because the constructor derives the hit points from
    // both number and kind. The fallback below rebuilds it for the same reason.
    nowSTAGE = STAGE(s, combatType);

    if (combatType == CombatType::Dungeon) {
        if (dungeon_data) {
            boss->DungeonInit(nowSTAGE, *dungeon_data);
        } else {
            engine::Log::Error("PlayerCombat: a dungeon stage started without its dungeon row");
        }
    } else if (combatType == CombatType::Boss && SetUpBossWave(s)) {
        // Reached only when a boss was really set up; the start then stays unfinished for the
        // length of the boss scene.
        co_await engine::Seconds(waitTime_SceneBoss);
    } else {
        if (combatType == CombatType::Boss) {
            // No boss row to fight: the stage is played as a normal wave.
            combatType = CombatType::Normal;
            nowSTAGE = STAGE(s, combatType);
        }
        SetUpNormalWave(s);
    }
    FinishStageStart();
}

// Expects nowSTAGE to be set already, as the boss is initialised with it. With no rows it returns
// false before touching any slot, so the caller can still set up a normal wave.
bool PlayerCombat::SetUpBossWave(int32_t s) {
    const DungeonTable& tables = DungeonTable::Required();
    if (tables.list_Boss.empty()) {
        engine::Log::Error("PlayerCombat: no stage boss rows; stage " + std::to_string(s) +
                           " is a normal wave");
        return false;
    }
    const auto count = static_cast<int32_t>(tables.list_Boss.size());
    // Stage 5 gives row 0 and stage 10 row 1. With 20 rows, stage 100 takes the last one, row 19,
    // and stage 105 would need row 20, so it draws at random.
    const int32_t b = s / kBossEvery - 1;
    const int32_t row = b >= 0 && b < count ? b : engine::Random::Range(0, count);
    boss->gameObject()->SetActive(true);
    boss->Init(tables.list_Boss[static_cast<size_t>(row)], nowSTAGE, CombatType::Boss);
    for (EnemyReceiver* slot : normals) slot->gameObject()->SetActive(false);
    BossStatus::Required().ShowNewBoss();
    CombatServices::PlaySound(SoundTarget::BattleShowBossHP);
    CombatServices::PlaySound(SoundTarget::EncountBoss);
    return true;
}

void PlayerCombat::SetUpNormalWave(int32_t s) {
    const DungeonTable& tables = DungeonTable::Required();
    const auto count = static_cast<int32_t>(tables.list_Enemy.size());
    if (count == 0) engine::Log::Error("PlayerCombat: no stage monster rows; the wave stays empty");
    const int32_t retryLess = retryShowing() ? 1 : 0;
    int32_t k = s;
    for (EnemyReceiver* slot : normals) {
        // k carries over from slot to slot, so later slots draw from fewer rows. Stage 30 gives
        // limits of 7, 2 and 1 for the first three slots; with the retry button showing they are
        // 6, 1 and 0.
        k = k / kBossEvery + 1 - retryLess;
        // Without rows there is nothing to initialise a slot with, so it is left with no hit
        // points and no picture.
        if (count == 0) {
            slot->HP = 0;
            slot->sr_my->SetEnabled(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        slot->transform().SetLocalPosition(engine::Vector3::zero());
        const int32_t n = k < count ? k : count;
        // A limit of 0, which the retry reduction can produce, takes the first row instead of
        // drawing from an empty range.
        const int32_t u = n <= 0 ? 0 : engine::Random::Range(0, n);
        slot->Init(tables.list_Enemy[static_cast<size_t>(u)], nowSTAGE, CombatType::Normal);
    }
    if (boss) boss->gameObject()->SetActive(false);
}

// The flag is lowered last, so a stage start requested during the display updates or the save is
// still ignored.
void PlayerCombat::FinishStageStart() {
    ReActUI& hud = ReActUI::Required();
    hud.ReAct_StageValue();
    hud.ReAct_GetNewDungeon();
    PlayerData::Required().Save();
    isStageInitialize = false;
}

engine::Sequence PlayerCombat::StageClearRoutine() {
    PlayerData& player = PlayerData::Required();
    PlayerSaveData& data = player.saveData();
    isStageClearAnimate = true;
    if (Text_StageClear) Text_StageClear->Play(kStageClearState);
    CombatServices::PlaySound(SoundTarget::StageClear);
    // Both grants run before the stage number moves on, so they judge the stage just cleared. The
    // kind is also read before the wait.
    GrantStageUnlocks(data);
    GrantStagePet(data, combatType == CombatType::Boss);
    co_await engine::Seconds(waitTime_SceneClear);

    // In the retry state the same stage is started again.
    if (!retryShowing()) data.stage += 1;
    INIT_STAGE(data.stage);
    // Runs after the increase, so RecordStageClear sees the next stage: after clearing stage 7 it
    // works with 8.
    RecordStageClear(player);
    isStageClearAnimate = false;
}

// Adds one level without checking the cap. Both callers pass only rows whose level is 0, so the
// result is level 1. A row without a level entry in the record is skipped, with no popup.
void PlayerCombat::GrantEquip(PlayerSaveData& data, const Equip& row) {
    int32_t* level = RecordRules::OwnedLevelEntry(data, row);
    if (level == nullptr) return;
    ReActUI::Required().ReAct_GetNewItem();
    if (links.pushEquipPopup) links.pushEquipPopup(row);
    *level += 1;
    RefreshEquipBonus();
}

// The level test makes each unlock happen once. Because the stage test is "at or below", a row
// missed at an earlier stage is still granted at a later clear.
void PlayerCombat::GrantStageUnlocks(PlayerSaveData& data) {
    if (retryShowing()) return;
    for (const auto& row : ItemTable::Required().equip_list) {
        const int32_t* level = RecordRules::OwnedLevelEntry(data, *row);
        if (row->Getable && row->GetableStage <= data.stage && level && *level == 0) GrantEquip(data, *row);
    }
}

// HigherStage already holds the next stage after a clear: clearing stage 99 sets it to 100, so the
// boss clear of stage 100 qualifies.
void PlayerCombat::GrantStagePet(PlayerSaveData& data, bool bossFight) {
    if (!bossFight || data.HigherStage < kStagePetStage) return;
    const ItemTable& items = ItemTable::Required();
    // The size is tested first, so the row is read only when it exists.
    if (items.equip_list.size() <= kStagePetRow ||
        items.equip_list[kStagePetRow]->Tabletype != EquipTableType::pet) {
        engine::Log::Error("PlayerCombat: equipment row 14 is not a pet; no stage pet is granted");
        return;
    }
    const Equip& pet = *items.equip_list[kStagePetRow];
    const int32_t* level = RecordRules::OwnedLevelEntry(data, pet);
    if (level == nullptr || *level != 0) return;
    GrantEquip(data, pet);
    // Comes after the grant, so the pet already has its level when it is toggled.
    if (links.togglePet) links.togglePet(pet.IndexOfList);
}

void PlayerCombat::RecordStageClear(PlayerData& player) {
    PlayerSaveData& data = player.saveData();
    // Replaying a lower stage never lowers the highest one.
    if (data.stage >= data.HigherStage) data.HigherStage = data.stage;
    // Counts repeated clears as well, the retry state included.
    data.StackStage += 1;
    const auto counter = static_cast<size_t>(AchType::StageClear);
    if (counter < data.AchRecord.size() && data.AchRecord[counter] < data.stage &&
        (data.stage % kBossEvery != 0 || !retryShowing())) {
        // The record's stage is already the next one, so the cleared stage is one less: 8 stores
        // 7. The stored value cannot fall, since it was below 8 and so at most 7.
        data.AchRecord[counter] = data.stage - 1;
        // Set, not raised: announced with a raise of 0.
        player.RaiseAchievement(AchType::StageClear, 0);
    }
}

// Gold and sound do not depend on the count: they come even when CountKill fails and the error is
// logged.
void PlayerCombat::report_EnemyDead(CombatType kind, const Enemy* row,
                                    const engine::SpriteRenderer::Bounds& bounds) {
    GameUtil::DropGold(kind, bounds, nullptr);
    if (!CountKill(PlayerData::Required(), row)) engine::Log::Error(kKillBlockFailure);
    CombatServices::PlaySound(SoundTarget::EnemyDead);
}

// Returns false for a missing row or a boss drop that is not an equipment row. Both exits come
// before the achievements and counters, so a failed kill changes none of them.
bool PlayerCombat::CountKill(PlayerData& player, const Enemy* row) {
    if (row == nullptr) return false;
    PlayerSaveData& data = player.saveData();
    if (row->enemyType == EnemyType::Boss && row->DropItem) {
        int32_t* level = RecordRules::OwnedLevelEntry(data, *row->DropItem);
        const ItemTable& items = ItemTable::Required();
        // The drop's index must lead back to the very same row object; an equal index on another
        // row is not enough.
        const bool isEquipmentRow =
            level && static_cast<size_t>(row->DropItem->IndexOfList) < items.equip_list.size() &&
            items.equip_list[static_cast<size_t>(row->DropItem->IndexOfList)].get() == row->DropItem.get();
        if (!isEquipmentRow) {
            engine::Log::Error("PlayerCombat: the drop of " + row->objectName + " is not an equipment row");
            return false;
        }
        // Clamped before the bonuses are recomputed, so they never count a level past the cap.
        *level = std::min(*level + 1, row->DropItem->MaxLevel);
        RefreshEquipBonus();
    }
    if (row->enemyType == EnemyType::Normal) player.RaiseAchievement(AchType::NormalMonsterKill, 1);
    if (row->enemyType == EnemyType::DungeonBoss) {
        player.RaiseAchievement(AchType::DungeonClear, 1);
        data.DungeonClearCount += 1;
    }
    data.KillEnemyCount += 1;
    return true;
}
