#pragma once
// The whole saved state of one player. Fields are in declaration order, which is also the order
// of the record's JSON form; per-row lists run parallel to the data tables (entry i = row i).

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/game_const.h"
#include "state/setting_data.h"
#include "state/unit.h"

struct PlayerSaveData {
    // Values a record has before any default load or daily reset has touched it.
    static constexpr int32_t kCreatedFreeEntranceCount = 13;
    static constexpr int32_t kCreatedDailyVideoCount = GameConst::DailyVideoCount;
    static constexpr int32_t kCreatedDailyRebirthCount = 10;
    static constexpr int32_t kCreatedWorldBossFreeEnter = GameConst::DailyWorldBossFreeEnter;
    static constexpr const char* kCreatedWorldBossHp = "1000000000000000000";
    static constexpr float kBaseAttackRate = 100.0f;
    // Sizes of the arrays indexed by status type and by achievement type.
    static constexpr int32_t kStatusCount = 6;
    static constexpr int32_t kAchTypeCount = 9;

    PlayerSaveData();

    std::string UserID;
    std::string UserAESID;
    std::string SYSTEM;
    std::string LocalCode;
    bool isFirstStart = true;
    std::vector<std::string> Log;
    std::string GetGold = "0";
    std::string SpentGold = "0";
    int32_t GetDia = 0;
    int32_t SpentDia = 0;
    int32_t GetSoul = 0;
    int32_t SpentSoul = 0;
    std::string moneyStr = "0";  // the text of `money`, written at each save
    mpz_class money;             // not written to JSON: moneyStr carries it
    uint64_t gold = 0;
    int32_t dia = 0;
    uint64_t dmg_ATK_default = 0;
    uint64_t dmg_ATK_equip = 0;
    uint64_t dmg_ATK_last = 0;
    uint64_t dmg_ATK_Critical = 0;
    int32_t version = 1;
    bool isTutorial = false;
    SettingData mySettingData;
    int32_t stage = 1;
    std::string DailyReset_DateTime;
    std::vector<bool> dr_freeEntrance_dungeon;
    bool dr_dailyGift = true;
    int32_t dr_dailyVideoCount = kCreatedDailyVideoCount;
    std::string dr_dailyVideoLastWatchTime;
    int32_t dr_dailyRebirthCount = kCreatedDailyRebirthCount;
    std::string dr_dailyRebirthTime;
    bool dr_goodgealtoday = true;
    bool dr_combatpackage = true;
    bool dr_rebirthpackage = true;
    bool one_firstPurchase = true;
    bool one_gooddealpackage = true;
    bool one_magiccloth = true;
    bool one_fastgrowth = true;
    bool one_autocombat = true;
    bool one_comandepackage = true;
    int32_t dungeon_stage = 0;
    std::vector<int32_t> dungeon_CheckList;
    int32_t BackGroundIndex = 0;
    int32_t count_relics = 0;
    float ATK_rate = kBaseAttackRate;
    float ATK_cri = 0.0f;
    float ATK_crid = 0.0f;
    int32_t Level_dmg = 1;
    int32_t Level_rate = 1;
    int32_t Level_cri = 1;
    int32_t Level_crid = 1;
    int32_t Level_totalD = 0;
    std::array<float, kStatusCount> Bonus_Equip_Ability_point{};
    std::array<float, kStatusCount> Bonus_Equip_Ability_rate{};
    std::vector<float> BuffArray;
    std::vector<int32_t> EquipArray;
    std::string EquipCloth;
    std::vector<int32_t> AchArray;
    std::vector<int32_t> AchRecord;
    std::vector<Unit> AchUnitRecord;
    std::vector<int32_t> remain_potion;
    int32_t soul = 0;
    std::vector<int32_t> List_activePet;
    bool isUnrank = true;
    int32_t medal = 0;
    int32_t PlayTime = 0;
    int32_t HigherStage = 0;
    int32_t StackStage = 0;
    int32_t DungeonClearCount = 0;
    int32_t KillEnemyCount = 0;
    int32_t EquipPoint = 0;
    int32_t WB_LEVEL = 1;
    int32_t WB_FREE_ENTER = kCreatedWorldBossFreeEnter;
    std::string WB_NOW_HP = kCreatedWorldBossHp;
    std::string WB_DMG_STACK = "0";
    int32_t WB_CLEAR_STACK = 0;
    int32_t WB_HIGHLEVEL_STACK = 0;
};
