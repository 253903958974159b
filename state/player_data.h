#pragma once
// The scene's owner of the one player record for the whole run: the player's ids, the new-player
// defaults, the throwable equipment list and the single entry point that asks for a save.
//   PlayerData::Record().gold += drop;  PlayerData::Required().Save();

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/link.h"
#include "engine/singleton.h"
#include "state/dungeon_table_rows.h"
#include "state/equip.h"
#include "state/etc_table_rows.h"
#include "state/item_table_rows.h"
#include "state/player_default_data.h"
#include "state/player_save_data.h"
#include "state/table_enums.h"

class PlayerData : public engine::Component, public engine::Singleton<PlayerData> {
  public:
    // Seconds until the first periodic save: none until the game is entered and sets the interval.
    static constexpr float kSaveIntervalAtCreation = 10'000'000'000.0f;
    // A countdown this close to zero is due: float steps of 1/40 s rarely land on zero exactly.
    static constexpr float kSaveDueWithin = 1e-3f;

    // What a new player's record is made from besides the tables.
    struct NewPlayerSources {
        PlayerDefaultData defaults;
        std::string deviceId;
        std::string serverTimeText;  // the server's current time as a date-and-time text
        std::string basicSkin;       // the heroine's basic costume
    };
    struct Tables {
        const ItemTableRows& items;
        const ETCTableRows& etc;
        const DungeonTableRows& dungeons;
    };

    // Turns the record into a new player's record: ids cleared on request, the default
    // currencies, levels and daily allowances, and every per-row list sized from the tables with
    // equipment row 0 owned at level 1. The tables need at least one equipment row and three
    // potion rows (the table loader guarantees both).
    static void ApplyDefaultUserData(PlayerSaveData& record, bool clearIds, const NewPlayerSources& sources,
                                     const Tables& tables);
    // The IndexOfList of every owned row of table type normal or legend: the items she throws.
    static std::vector<int32_t> FindEnableEquipList(const PlayerSaveData& record, const ItemTableRows& items);
    // The same into a list, which keeps its storage.
    static void FindEnableEquipList(const PlayerSaveData& record, const ItemTableRows& items,
                                    std::vector<int32_t>& throwable);

    // The live record (its owner is made with the game).
    static PlayerSaveData& Record();
    // The live record's owned level of a row (0 when the record has no entry for the row), and its
    // entry (nullptr then).
    static int32_t OwnedLevel(const Equip& row);
    static int32_t* OwnedLevelEntry(const Equip& row);

    PlayerSaveData& saveData() { return _saveData; }
    const PlayerSaveData& saveData() const { return _saveData; }
    // A loaded or restored record takes over; its per-row lists grow to the scene's tables.
    void SetSaveData(PlayerSaveData record);

    const std::string& UserID() const { return _saveData.UserID; }
    const std::string& UserAESID() const { return _saveData.UserAESID; }
    void SetUserIds(std::string userId, std::string userAesId);

    // The current record becomes a new player's, from the scene's tables and the sources below;
    // then the equipment bonuses are recomputed. Needs the tables loaded.
    void DefaultUserDataLoad(bool clearIds);
    // Recomputes the equipment bonuses and attack values, then the throwable list.
    void RefreshEquipBonus();
    void Find_EnableEquipList();

    // Asks for the record to be written to the server. Nothing while the app is paused. One save is
    // in flight at a time: a save asked for meanwhile is sent once after its reply, with the record
    // as it is then, so an older record never reaches the server after a newer one.
    void Save();
    // Every call of Save, paused or not.
    int32_t SaveRequestCount() const { return saveRequestCount_; }
    bool isSaving() const { return IsSequenceRunning(saveSequence_); }

    // Raises an achievement counter of the record (RecordRules::RaiseCounter) and announces it on
    // achievementRaised; a counter the record lacks is logged and announced to no one.
    void RaiseAchievement(AchType counter, int32_t by);
    // Heard by the achievement panel, which redraws the counter's row.
    engine::Event<AchType> achievementRaised;

    float SaveInterval = kSaveIntervalAtCreation;
    std::vector<int32_t> EnableEquipList;
    // Editor defaults of a new player and the stat caps; read from the scene values at Awake.
    PlayerDefaultData defaultData;
    std::string basicSkin;

    // What other subsystems supply; until they are set: no device id, no server time, no rage,
    // no pets to lay out.
    engine::Link<std::string()> deviceId{"PlayerData.deviceId"};
    engine::Link<std::string()> serverTimeText{"PlayerData.serverTimeText"};
    engine::Link<bool()> isRageMode{"PlayerData.isRageMode"};
    engine::Link<void()> relayoutPets{"PlayerData.relayoutPets"};
    // One save's exchange with the server (the server link sets it); it reads the record when it
    // builds its request. Without it a save only counts.
    engine::Link<engine::Sequence()> sendSave{"PlayerData.sendSave"};
    // The app is in the background (the pause handler sets it).
    engine::Link<bool()> isPaused{"PlayerData.isPaused"};

  protected:
    void Awake() override;
    // The periodic save: counts SaveInterval down and saves in the frame it runs out.
    void Update() override;

  private:
    engine::Sequence SaveRoutine();

    PlayerSaveData _saveData;
    int32_t saveRequestCount_ = 0;
    engine::SequenceHandle saveSequence_;
    bool savePending_ = false;
};
