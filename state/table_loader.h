#pragma once
// Turns the server's table dump into the row lists of the table holders. The whole dump is read
// and checked before any holder changes: a dump that fails leaves every table as it was and
// gives an error naming the table, the row and the field.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "state/achievement.h"
#include "state/attend_data.h"
#include "state/dungeon_table_rows.h"
#include "state/etc_table_rows.h"
#include "state/item_table_rows.h"

class TableLoader {
  public:
    using Json = nlohmann::ordered_json;

    // Where a successful load puts the rows: the scene's holders (ItemTable, ETCTable,
    // DungeonTable) or plain row sets.
    struct Targets {
        ItemTableRows& items;
        ETCTableRows& etc;
        DungeonTableRows& dungeons;
        std::vector<AttendData>& attendance;  // the attendance component's AttedDataList
    };

    // `text` gives the texts of the achievement sections; without one the key stands in.
    static platform::Status LoadDump(const Json& dump, const Targets& targets,
                                     const Achievement::TextLookup& text = {});
    static platform::Status LoadDumpText(std::string_view dumpText, const Targets& targets,
                                         const Achievement::TextLookup& text = {});

    // The text with every blank and then every dot turned into "_".
    static std::string SafeName(std::string_view text);
};
