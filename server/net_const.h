#pragma once
// Constants of the server protocol and of the game's tunable numbers, shared by every folder.

#include <array>
#include <cstdint>
#include <string_view>

struct NetConst {
    // Daily rebirth allowance while the command package is still on sale, and once it is bought.
    static constexpr int32_t RebirtCountCommandPackPurchaseFalse = 15;
    static constexpr int32_t RebirtCountCommandPackPurchaseTrue = 30;

    // Daily allowances restored by a new record and by the daily reset.
    static constexpr int32_t DailyVideoCount = 20;
    static constexpr int32_t DailyWorldBossFreeEnter = 3;
    // The time text of a daily action not yet taken today.
    static constexpr std::string_view TimeTextReady = "ready";

    // Seconds between periodic saves once the game is entered.
    static constexpr float DefaultSaveInterval = 60.0f;

    // Group base of a Unit and the cap of its top group.
    static constexpr int32_t UnitLimit = 1000;

    // Preference key of the guest warning.
    static constexpr std::string_view GUESTSTRING = "b3p0xcdsoskosa44w5";

    // Names of the eight tables of the server's table dump.
    static constexpr std::string_view TABLE_EQUIP = "EQUIP_ITEM";
    static constexpr std::string_view TABLE_ACHIEVEMENT = "ACHIEVEMENT_LIST";
    static constexpr std::string_view TABLE_BUFF = "BUFF_LIST";
    static constexpr std::string_view TABLE_ENEMY = "ENEMY_NORMAL";
    static constexpr std::string_view TABLE_BOSS = "ENEMY_STAGEBOSS";
    static constexpr std::string_view TABLE_DUNGEON = "DUNGEON_LIST";
    static constexpr std::string_view TABLE_SHOPCARD = "SHOPCARD_LIST";
    static constexpr std::string_view TABLE_ATTEND = "ATTEND";

    // The table names in the order the table download sends them.
    static constexpr std::array<std::string_view, 8> TableNames = {
        TABLE_ACHIEVEMENT, TABLE_BUFF,  TABLE_DUNGEON,  TABLE_ENEMY,
        TABLE_BOSS,        TABLE_EQUIP, TABLE_SHOPCARD, TABLE_ATTEND};
};
