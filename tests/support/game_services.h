#pragma once
// The game's service holders (the player's record, the item, ETC and dungeon tables and the text
// refresher the screens bind their labels in) on one "GameServices" object, for test scenes that build
// the rest of their part of the game by hand.

#include <string>

#include "engine/scene.h"
#include "shell/localization_update_component_text.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"

namespace testsupport {

// The text of the small table dump fixture (a failed read fails the test and gives an empty text).
std::string SmallTablesText();

struct GameServices {
    static GameServices Add(engine::Scene& scene);
    // Fills the tables from the small table dump fixture (a failed load fails the test).
    void LoadSmallTables();

    engine::GameObject* object = nullptr;
    PlayerData* player = nullptr;
    ItemTable* items = nullptr;
    ETCTable* etc = nullptr;
    DungeonTable* dungeons = nullptr;
    LocalizationUpdateComponentText* texts = nullptr;
};

}  // namespace testsupport
