#pragma once
// The game's tunable numbers and table names, for every folder from state/ up (the server folder's
// NetConst extends it with the protocol's constants). Preference keys live in PrefKeys; two are
// also known here by their own names.

#include <array>
#include <cstdint>
#include <string_view>

#include "state/pref_keys.h"

struct GameConst {
    // Preference key of the guest warning.
    static constexpr std::string_view GUESTSTRING = PrefKeys::GuestWarning;
    // Preference key of the device-side rewarded-video count.
    static constexpr std::string_view PREF_OrvelAdsCount = PrefKeys::DeviceAdViews;

    // Daily rebirth allowance while the command package is still on sale, and once it is bought.
    static constexpr int32_t RebirtCountCommandPackPurchaseFalse = 15;
    static constexpr int32_t RebirtCountCommandPackPurchaseTrue = 30;

    // Daily allowances restored by a new record and by the daily reset.
    static constexpr int32_t DailyVideoCount = 20;
    static constexpr int32_t DailyWorldBossFreeEnter = 3;
    // The time text of a daily action not yet taken today.
    static constexpr std::string_view TimeTextReady = "ready";
    // Entries of each list of the empty attendance record, and the text of an unclaimed one.
    static constexpr int32_t AttendDays = 14;
    static constexpr std::string_view AttendEmpty = "Empty";

    // Seconds between periodic saves once the game is entered.
    static constexpr float DefaultSaveInterval = 60.0f;
    // Away time that earns nothing, and the most minutes the away reward pays for.
    static constexpr double LostTimeFreeMinutes = 5.0;
    static constexpr int64_t LostTimeMaxMinutes = 1440;
    // Gold per highest stage and away minute.
    static constexpr int32_t LostTimeGoldPerStageMinute = 5;

    // Group base of a Unit and the cap of its top group.
    static constexpr int32_t UnitLimit = 1000;
    static constexpr float BossTimeLimit = 20.0f;
    static constexpr int32_t DefaultCount_activePet = 3;
    // Prices and equipment rows of the directly bought pets and costumes.
    static constexpr int32_t PRICE_HAM = 500, INDEX_HAM = 16;
    static constexpr int32_t PRICE_NUGURI = 2500, INDEX_NUGURI = 18;
    static constexpr int32_t PRICE_PINKDRESS = 1000, INDEX_PINKDRESS = 21;
    static constexpr int32_t PRICE_BLACKCLOTH = 3000, INDEX_BLACKCLOTH = 22;

    // Names of the eight tables of the server's table dump.
    static constexpr std::string_view TABLE_EQUIP = "EQUIP_ITEM";
    static constexpr std::string_view TABLE_ACHIEVEMENT = "ACHIEVEMENT_LIST";
    static constexpr std::string_view TABLE_BUFF = "BUFF_LIST";
    static constexpr std::string_view TABLE_ENEMY = "ENEMY_NORMAL";
    static constexpr std::string_view TABLE_BOSS = "ENEMY_STAGEBOSS";
    static constexpr std::string_view TABLE_DUNGEON = "DUNGEON_LIST";
    static constexpr std::string_view TABLE_SHOPCARD = "SHOPCARD_LIST";
    static constexpr std::string_view TABLE_ATTEND = "ATTEND";

    // The developer table viewer's table parser and data size paths below the server's base address.
    static constexpr std::string_view PHP_PATH_DB = "PHP/DB_PARSE/DB.php";
    static constexpr std::string_view PHP_PATH_DB_PCKETSIZE = "PHP/PacketSizeChecker.php";

    // The table names in the order the table download sends them.
    static constexpr std::array<std::string_view, 8> TableNames = {
        TABLE_ACHIEVEMENT, TABLE_BUFF,  TABLE_DUNGEON,  TABLE_ENEMY,
        TABLE_BOSS,        TABLE_EQUIP, TABLE_SHOPCARD, TABLE_ATTEND};
};
