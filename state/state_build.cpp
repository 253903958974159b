/*
 * Assembles the state components in one pass: the player component and three table holders join
 * the services object, while the recovery panel gets its own layer.
 */
#include "state/state_build.h"

#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/recorvery_system.h"

StateBuild::Made StateBuild::Build(engine::GameObject* services, engine::GameObject* recoveryLayer) {
    Made made{};
    made.player = services->AddComponent<PlayerData>();
    services->AddComponent<ItemTable>();
    services->AddComponent<ETCTable>();
    services->AddComponent<DungeonTable>();
    made.recovery = RecorverySystem::Create(recoveryLayer);
    return made;
}
