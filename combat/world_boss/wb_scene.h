#pragma once
// Builds the heroine on the combat field, the world boss screen (its field with the boss and the two
// cameras, its HUD, counter buttons, result panel and transitions) and the world boss tab.

#include <vector>

#include "combat/player_skel_contorl.h"
#include "combat/world_boss/wb_animator.h"
#include "combat/world_boss/wb_manager.h"
#include "combat/world_boss/wb_tab.h"
#include "combat/world_boss/wb_table_loader.h"
#include "combat/world_boss/wb_values.h"
#include "engine/game_object.h"

class WB_Scene {
  public:
    struct Components {
        PlayerSkelContorl* heroine;
        WB_Manager* manager;
        WB_Animator* boss;
        WB_TableLoader* levels;
        WB_TAB* tab;
    };

    // Build after the combat field, its effects (the rage gauge and the background), the pets and the
    // HUD: the screen switch hides the field's monsters and overlay and shows the HUD's world boss
    // potion labels. The heroine stands in her normal place wearing the basic skin; the start-up
    // dresses her in the record's costume.
    // The tab's window goes under `windows` (the canvas when null).
    static Components Build(engine::GameObject* canvas, engine::GameObject* field,
                            const WB_Values& values, engine::GameObject* windows = nullptr);

  private:
    static PlayerSkelContorl* BuildHeroine(engine::GameObject* field, engine::GameObject* worldBossField,
                                           const WB_Values& values);
    static WB_Animator* BuildBoss(engine::GameObject* worldBossField, WB_Manager* manager,
                                  const WB_Values& values);
    static void BuildBattleHud(engine::GameObject* screen, WB_Manager* manager);
    static void BuildCounterButtons(engine::GameObject* screen, WB_Manager* manager,
                                    const WB_Values& values);
    static void BuildResult(engine::GameObject* screen, WB_Manager* manager);
    static WB_TAB* BuildTab(engine::GameObject* canvas, engine::GameObject* windows, engine::GameObject* holder,
                            WB_Manager* manager);
    static void BuildDissolves(engine::GameObject* canvas, WB_Manager* manager,
                               const WB_Values& values);
    // The monsters' slots and the combat overlay: normal play's views the screen switch hides.
    static std::vector<engine::GameObject*> NormalCombatViews();
};
