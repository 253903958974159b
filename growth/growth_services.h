#pragma once
// The growth panels' short roads to the scene's shared services: the wallet, sounds, sprites, the
// pause state and the equipment bonuses (the record and its rules are PlayerData's). Each tolerates
// a missing service (logged by its Instance) so a partial scene still runs.

#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "engine/ui/image.h"
#include "state/table_enums.h"

class PlayerData;
class ReActUI;

class GrowthServices {
  public:
    static PlayerData* Player();
    static ReActUI* Hud();
    static void PlaySound(SoundTarget target);
    static void Save();

    // The first-login screen shows or combat is paused: the panels stand still.
    static bool PanelsPaused();
    static bool IsRageMode();
    // Recomputes the equipment bonuses (the pets are laid out again with them).
    static void RefreshEquipBonus();

    // Shows the named picture, sized by the registry's fitting rule into the box times k (by its
    // longer side when fitLongest); without a registry the image takes the box.
    static void ShowSprite(engine::Image* image, std::string_view sprite, bool fitLongest,
                           engine::Vector2 box, float k);
    // Shows the named picture at the registry's native size (the image keeps its size without one).
    static void ShowNativeSprite(engine::Image* image, std::string_view sprite);
};
