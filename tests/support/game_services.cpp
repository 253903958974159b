/*
 * Puts the components that table-driven tests need on one scene object and keeps pointers to them.
 * Add must run before LoadSmallTables, which dereferences those pointers.
 */
#include "tests/support/game_services.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "state/table_loader.h"

namespace testsupport {

std::string SmallTablesText() {
    const auto dump =
        platform::ReadWholeFile(std::string(IDLETHROW_SOURCE_DIR) + "/tests/fixtures/tables_small.json");
    // EXPECT_TRUE because ASSERT_TRUE returns without a value, which does not compile in a
    // function that returns a string.
    EXPECT_TRUE(dump.Ok()) << dump.Error();
    return dump.Ok() ? dump.Value() : std::string();
}

GameServices GameServices::Add(engine::Scene& scene) {
    GameServices services;
    services.object = scene.CreateObject("GameServices");
    services.player = services.object->AddComponent<PlayerData>();
    services.items = services.object->AddComponent<ItemTable>();
    services.etc = services.object->AddComponent<ETCTable>();
    services.dungeons = services.object->AddComponent<DungeonTable>();
    services.texts = LocalizationUpdateComponentText::Create(services.object);
    return services;
}

void GameServices::LoadSmallTables() {
    // etc->AttendList is a member of the ETC table, yet goes in as a load target of its own.
    const auto loaded = TableLoader::LoadDumpText(SmallTablesText(), {*items, *etc, *dungeons, etc->AttendList});
    EXPECT_TRUE(loaded.Ok()) << loaded.Error();
}

}  // namespace testsupport
