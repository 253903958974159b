#pragma once
// Turns the server's table dump into the row lists of the table holders.
//   One table: LoadBuffs(dump["BUFF_LIST"], targets) clears the list, maps each element onto a new
//   row in array order, names it and sorts the list. An element that cannot be read stops that
//   table: the rows before it stay, unsorted, and the error names the table, the element and the
//   field. Shop cards, dungeons and enemies resolve against the equipment rows, so equipment goes
//   first (LoadTables keeps the order).
//   The game's dump: LoadDump reads every table into fresh rows and checks what the game cannot run
//   without; only a dump that passes replaces the targets' rows.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "platform/result.h"
#include "state/achievement.h"
#include "state/table_targets.h"

class TableLoader {
  public:
    using Json = nlohmann::ordered_json;

    using Targets = TableTargets;

    // Equipment into equip_list and, by Tabletype, nomrals, legends, relics, cloths and pets; an
    // element whose Tabletype is outside 0..4 is skipped (logged).
    static platform::Status LoadEquipment(const Json& array, const Targets& targets);
    // `text` gives the texts of the achievement sections; without one the key stands in.
    static platform::Status LoadAchievements(const Json& array, const Targets& targets,
                                             const Achievement::TextLookup& text = {});
    static platform::Status LoadBuffs(const Json& array, const Targets& targets);
    static platform::Status LoadEnemies(const Json& array, const Targets& targets);
    static platform::Status LoadBosses(const Json& array, const Targets& targets);
    static platform::Status LoadDungeons(const Json& array, const Targets& targets);
    static platform::Status LoadShopCards(const Json& array, const Targets& targets);
    // Attendance keeps the array order.
    static platform::Status LoadAttendance(const Json& array, const Targets& targets);

    // Each table of the dump to its loader: equipment, achievements, buffs, stage monsters, stage
    // bosses, dungeons, shop cards, attendance. The first failure stops it; tables before it stay.
    static platform::Status LoadTables(const Json& dump, const Targets& targets,
                                       const Achievement::TextLookup& text = {});

    static platform::Status LoadDump(const Json& dump, const Targets& targets,
                                     const Achievement::TextLookup& text = {});
    static platform::Status LoadDumpText(std::string_view dumpText, const Targets& targets,
                                         const Achievement::TextLookup& text = {});

    // The text with every blank and then every dot turned into "_".
    static std::string SafeName(std::string_view text);
};
