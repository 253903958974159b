/*
 * Reads files below the source directory, parses the table fixture into JSON and gives a test its
 * own row lists for TableLoader to fill.
 */
#pragma once
// Shared by the state tests: the small table dump fixture, loaded into fresh holders.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/table_loader.h"

struct LoadedTables {
    ItemTableRows items;
    ETCTableRows etc;
    DungeonTableRows dungeons;
    std::vector<AttendData> attendance;

    // A load writes into this object's lists through the targets, so it must outlive them.
    TableLoader::Targets Targets() { return {items, etc, dungeons, attendance}; }
};

inline std::string ReadSourceFile(const std::string& relativePath) {
    // A file that cannot be opened gives an empty string here, so the failure shows up later, when
    // the text is parsed.
    std::ifstream file(std::string(IDLETHROW_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline TableLoader::Json FixtureDump() {
    return TableLoader::Json::parse(ReadSourceFile("tests/fixtures/tables_small.json"));
}
