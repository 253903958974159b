#pragma once
// Builds the objects of the rage gauge, potion buttons and effects, buff widgets, damage-number
// pool and battle background from their scene values, under the canvas.

#include "combat/effects/berserker_rage.h"
#include "combat/effects/bg_changer.h"
#include "combat/effects/buff_control.h"
#include "combat/effects/combat_effects_values.h"
#include "combat/effects/player_use.h"
#include "combat/effects/show_dmg_text.h"
#include "engine/game_object.h"

class PlayerData;

class CombatEffectsScene {
  public:
    static constexpr const char* kIdleState = "Unitstr_Idle";

    struct Components {
        BerserkerRage* rage;
        PlayerUse* use;
        BuffControl* buffs;
        ShowDmgText* numbers;
        BGchanger* background;
    };

    // The background goes first under `backgroundParent` (the canvas when null), so everything else
    // draws over it. Build after the HUD (ReActUI::Create): the potion buttons lie over its potion
    // pictures and must be above them to catch the taps. With a player given, its stat formulas
    // learn whether rage mode is on.
    static Components Build(engine::GameObject* canvas, const CombatEffectsValues& values,
                            PlayerData* player = nullptr, engine::GameObject* backgroundParent = nullptr);

  private:
    static BGchanger* BuildBackground(engine::GameObject* canvas, const CombatEffectsValues& values);
    static BerserkerRage* BuildRage(engine::GameObject* canvas, const CombatEffectsValues& values);
    static PlayerUse* BuildPotions(engine::GameObject* canvas, const CombatEffectsValues& values);
    static BuffControl* BuildBuffWidgets(engine::GameObject* canvas, const CombatEffectsValues& values);
    static ShowDmgText* BuildNumbers(engine::GameObject* canvas, const CombatEffectsValues& values);
};
