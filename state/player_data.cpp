/*
 * Holds the live player record, turns it into a new player's on request and decides when it goes
 * to the server. Awake takes the defaults from the scene values; DefaultUserDataLoad combines them
 * with the linked sources and the tables, so it needs Awake and the table load behind it.
 * RefreshEquipBonus follows, because bonuses and the throwable list are derived from the record.
 * Update and outside callers both ask through Save, which keeps a single SaveRoutine running.
 */
#include "state/player_data.h"

#include <algorithm>
#include <cassert>

#include "engine/log.h"
#include "engine/time.h"
#include "state/daily_reset.h"
#include "state/dungeon_table.h"
#include "state/game_const.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/potion_table.h"
#include "state/record_list_extension.h"
#include "state/record_rules.h"
#include "state/scene_values.h"
#include "state/stat_calc.h"
#include "state/unit_math.h"

namespace {

constexpr int32_t kFirstLevel = 1;

}  // namespace

// The reference stays good when a loaded or default record takes over, since both are written into
// the same member. Pointers and iterators into its lists do not survive that.
PlayerSaveData& PlayerData::Record() {
    return Required()._saveData;
}

int32_t PlayerData::OwnedLevel(const Equip& row) {
    return RecordRules::OwnedLevel(Record(), row);
}

int32_t* PlayerData::OwnedLevelEntry(const Equip& row) {
    return RecordRules::OwnedLevelEntry(Record(), row);
}

void PlayerData::RaiseAchievement(AchType counter, int32_t by) {
    if (!RecordRules::RaiseCounter(_saveData, counter, by)) {
        engine::Log::Error("PlayerData: the record has no achievement counter " +
                           std::to_string(static_cast<int32_t>(counter)));
        return;
    }
    // Announced after the raise, so a listener that reads the record sees the new count.
    achievementRaised.Invoke(counter);
}

void PlayerData::ApplyDefaultUserData(PlayerSaveData& record, bool clearIds, const NewPlayerSources& sources,
                                      const Tables& tables) {
    // Row 0 of EquipArray and the three potion entries are written by index below, so shorter
    // tables would write past the lists' ends.
    assert(!tables.items.equip_list.empty() && tables.items.buffs.size() >= kPotionRows.size());
    const PlayerDefaultData& defaults = sources.defaults;
    if (clearIds) {
        record.UserID.clear();
        record.UserAESID.clear();
    }
    record.SYSTEM = sources.deviceId;
    record.stage = defaults.Default_StageLevel;
    record.ATK_cri = defaults.Default_ATK_cri;
    record.ATK_crid = defaults.Default_ATK_crid;
    record.gold = 0;
    record.dia = defaults.Default_Dia;
    record.soul = defaults.Default_Soul;
    record.List_activePet.clear();
    record.DailyReset_DateTime = sources.serverTimeText;

    const size_t buffRows = tables.items.buffs.size();
    record.BuffArray.assign(buffRows, 0.0f);
    record.remain_potion.assign(buffRows, 0);
    // The returned reference points into remain_potion, so the list must have its size before this
    // is used.
    auto potions = [&record](PotionKind kind) -> int32_t& {
        return record.remain_potion[static_cast<size_t>(kind)];
    };
    potions(PotionKind::Red) = defaults.Default_PotionRed;
    potions(PotionKind::Green) = defaults.Default_PotionGreen;
    potions(PotionKind::Yellow) = defaults.Default_Orange;

    record.EquipCloth = sources.basicSkin;
    // Clears every owned level first; the last line of the method then gives row 0 back at level
    // 1.
    record.EquipArray.assign(tables.items.equip_list.size(), 0);
    record.AchArray.assign(tables.etc.list.size(), 0);
    record.AchRecord.assign(PlayerSaveData::kAchTypeCount, 0);
    record.AchUnitRecord.assign(PlayerSaveData::kAchTypeCount, UnitMath::Zero());
    DailyReset::RestoreAllowances(record, tables.dungeons.table.size());
    // The remaining per-row lists (the dungeons' unlock marks among them) reach the table sizes too.
    RecordListExtension::ExtendToTables(record, tables.items, tables.etc, tables.dungeons);

    // one_firstPurchase and one_comandepackage survive: they record real purchases.
    record.one_magiccloth = true;
    record.one_fastgrowth = true;
    record.one_autocombat = true;
    record.one_gooddealpackage = true;

    record.Level_dmg = kFirstLevel;
    record.Level_rate = kFirstLevel;
    record.Level_cri = kFirstLevel;
    record.Level_crid = kFirstLevel;
    record.Level_totalD = 0;
    // The rate starts from the record's own constant, 100, not from Default_ATK_rate.
    record.ATK_rate = PlayerSaveData::kBaseAttackRate;
    record.isFirstStart = false;
    record.EquipArray[0] = kFirstLevel;
}

std::vector<int32_t> PlayerData::FindEnableEquipList(const PlayerSaveData& record,
                                                     const ItemTableRows& items) {
    std::vector<int32_t> throwable;
    FindEnableEquipList(record, items, throwable);
    return throwable;
}

void PlayerData::FindEnableEquipList(const PlayerSaveData& record, const ItemTableRows& items,
                                     std::vector<int32_t>& throwable) {
    throwable.clear();
    // A record may have fewer entries than the table, or more. With 5 entries and 8 rows, rows 0
    // to 4 are looked at.
    const size_t rows = std::min(record.EquipArray.size(), items.equip_list.size());
    for (size_t i = 0; i < rows; ++i) {
        const Equip& row = *items.equip_list[i];
        const bool thrown =
            row.Tabletype == EquipTableType::normal || row.Tabletype == EquipTableType::legend;
        // An entry of 0 means the row is not owned. The row's own IndexOfList is stored, not the
        // loop index.
        if (record.EquipArray[i] >= 1 && thrown) throwable.push_back(row.IndexOfList);
    }
}

// Only the lists' lengths are adjusted here. EnableEquipList still describes the previous record
// until RefreshEquipBonus or Find_EnableEquipList runs.
void PlayerData::SetSaveData(PlayerSaveData record) {
    _saveData = std::move(record);
    RecordListExtension::ExtendToTables(_saveData, ItemTable::Required(), ETCTable::Required(),
                                        DungeonTable::Required());
}

void PlayerData::SetUserIds(std::string userId, std::string userAesId) {
    _saveData.UserID = std::move(userId);
    _saveData.UserAESID = std::move(userAesId);
}

void PlayerData::Awake() {
    auto values = SceneValues::LoadState();
    // On failure defaultData keeps its zeros and basicSkin stays empty; the game is not stopped
    // here.
    if (!values) {
        engine::Log::Error(values.Error());
        return;
    }
    defaultData = values.Value().PlayerDefaultData;
    basicSkin = values.Value().HeroineBasicSkin;
}

void PlayerData::DefaultUserDataLoad(bool clearIds) {
    const ItemTable& items = ItemTable::Required();
    // Checked before anything is written, so a call made too early leaves the current record
    // untouched.
    if (items.equip_list.empty()) {
        engine::Log::Error("PlayerData.DefaultUserDataLoad: the tables are not loaded");
        return;
    }
    const NewPlayerSources sources{defaultData, deviceId(), serverTimeText(), basicSkin};
    ApplyDefaultUserData(_saveData, clearIds, sources,
                         {items, ETCTable::Required(), DungeonTable::Required()});
    RefreshEquipBonus();
}

void PlayerData::RefreshEquipBonus() {
    StatCalc::RecalcEquipBonus(_saveData, ItemTable::Required().equip_list, defaultData, isRageMode(),
                               relayoutPets.function());
    Find_EnableEquipList();
}

void PlayerData::Find_EnableEquipList() {
    FindEnableEquipList(_saveData, ItemTable::Required(), EnableEquipList);
}

void PlayerData::Save() {
    // Counted ahead of the checks, so requests that send nothing are included.
    ++saveRequestCount_;
    if (isPaused()) return;
    if (!sendSave) return;
    if (isSaving()) {
        // Only a flag: five requests during one exchange lead to one more send, not five.
        savePending_ = true;
        return;
    }
    saveSequence_ = StartSequence(SaveRoutine());
}

engine::Sequence PlayerData::SaveRoutine() {
    do {
        // Cleared before the send, not after it. A request arriving during the wait sets it again
        // and brings another round; clearing it afterwards would lose that request.
        savePending_ = false;
        co_await sendSave();
    } while (savePending_);
}

void PlayerData::Update() {
    // With 0.010 s left, a frame of 0.025 s gives -0.015, and the next period starts 0.015 s
    // shorter. A frame longer than a whole period is cut off at 0, so missed saves do not pile up.
    SaveInterval -= engine::Time::deltaTime();
    if (SaveInterval > kSaveDueWithin) return;
    Save();
    // The overshoot carries over, so saves keep a steady period instead of slipping a frame each time.
    SaveInterval = std::max(SaveInterval + GameConst::DefaultSaveInterval, 0.0f);
}
