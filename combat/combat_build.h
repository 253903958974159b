#pragma once
// The combat folder's part of the assembled game: the field with its background, monsters, shots and
// pets, the effects on the HUD (rage, potions, buffs, damage numbers), the world boss screen and the
// dungeon window with its cover; it answers the HUD's and the text refresher's combat questions.

#include "engine/game_object.h"
#include "platform/result.h"
#include "shell/ui_layers.h"

class DungeonControl;

namespace engine {
class Camera;
}

class LocalizationUpdateComponentText;
class PlayerCombat;
class PlayerData;
class PlayerSkelContorl;
class ReActUI;
class WB_TAB;

class CombatBuild {
  public:
    struct Made {
        PlayerCombat* combat;
        PlayerSkelContorl* heroine;
        WB_TAB* worldBossTab;
        DungeonControl* dungeon;
        engine::Camera* mainCamera;  // the field's orthographic camera
    };

    // Fails when a scene values file does not read.
    static platform::Result<Made> Build(const UiLayers& layers, PlayerData& player, ReActUI& hud,
                                        LocalizationUpdateComponentText& texts);
};
