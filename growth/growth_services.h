#pragma once
// The growth panels' short roads to the scene's shared services: sounds, sprites, the pause state and
// the equipment bonuses (the record and its rules are PlayerData's).

#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "engine/ui/image.h"
#include "state/table_enums.h"

class GrowthServices {
  public:
    static void PlaySound(SoundTarget target);
    static void Save();

    // The first-login screen shows or combat is paused: the panels stand still.
    static bool PanelsPaused();
    static bool IsRageMode();
    // Recomputes the equipment bonuses (the pets are laid out again with them).
    static void RefreshEquipBonus();

    // Shows the named picture, sized by the registry's fitting rule into the box times k (by its
    // longer side when fitLongest).
    static void ShowSprite(engine::Image* image, std::string_view sprite, bool fitLongest,
                           engine::Vector2 box, float k);
    // Shows the named picture at the registry's native size (the image keeps its size when it has none).
    static void ShowNativeSprite(engine::Image* image, std::string_view sprite);
};
