#pragma once
// Builds the dungeon panel under the canvas from its scene values: one card per dungeon row, the boss
// information panel and the dissolve cover the dungeon sequences play; links them to the attack loop
// and the HUD's stage label.

#include "combat/dungeon/dungeon_control.h"
#include "combat/dungeon/dungeon_receiver.h"
#include "combat/dungeon/dungeon_scene_values.h"
#include "combat/player_combat.h"
#include "engine/game_object.h"

class ReActUI;

class DungeonScene {
  public:
    // The panel under `canvas`, the cover under `coverParent` (the canvas when null): build after the
    // HUD and the other panels when they share a parent, as the cover must draw over them. The panel
    // starts hidden; the menu bar opens it through the window registry.
    static DungeonControl* Build(engine::GameObject* canvas, const DungeonValues& values,
                                 PlayerCombat* combat, ReActUI* hud, engine::GameObject* coverParent = nullptr);

  private:
    static DungeonReceiver* BuildCard(engine::GameObject* cards, size_t index, const DungeonValues& values);
    static void BuildBossInfo(engine::GameObject* panel, DungeonControl* control,
                              const DungeonValues& values);
    static BossInfo::GetableItem BuildGetableItem(engine::GameObject* parent, const char* name,
                                                  const SceneBox& box, const DungeonValues& values);
    // The stage label's dungeon name, the window's card layout, its place in the window registry.
    static void LinkToHud(DungeonControl* control, PlayerCombat* combat, ReActUI* hud);
    static void BuildCover(engine::GameObject* canvas, PlayerCombat* combat, const DungeonValues& values);
};
