#pragma once
// The growth panels' short roads to the scene's shared services: the record, the wallet, sounds,
// sprites, the pause state and the equipment bonuses. Each tolerates a missing service (logged by
// its Instance) so a partial scene still runs.

#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "engine/ui/image.h"
#include "state/equip.h"
#include "state/table_enums.h"

struct PlayerSaveData;
class PlayerData;
class ReActUI;

class GrowthServices {
  public:
    static PlayerData* Player();
    // The live record, or nullptr when there is no PlayerData.
    static PlayerSaveData* Record();
    static ReActUI* Hud();
    static void PlaySound(SoundTarget target);
    static void Save();

    // The first-login screen shows or combat is paused: the panels stand still.
    static bool PanelsPaused();
    static bool IsRageMode();
    // Recomputes the equipment bonuses (the pets are laid out again with them).
    static void RefreshEquipBonus();
    // Raises an achievement counter and redraws the achievement row bound to it.
    static void RaiseAchievement(AchType counter, int32_t by);

    // The owned level of a row (0: not owned, also when the record has no entry for it).
    static int32_t OwnedLevel(const Equip& row);
    // The record's entry for the row, or nullptr when there is none.
    static int32_t* OwnedLevelEntry(const Equip& row);

    // Shows the named picture, sized by the registry's fitting rule into the box times k (by its
    // longer side when fitLongest); without a registry the image takes the box.
    static void ShowSprite(engine::Image* image, std::string_view sprite, bool fitLongest,
                           engine::Vector2 box, float k);
    // Shows the named picture at the registry's native size (the image keeps its size without one).
    static void ShowNativeSprite(engine::Image* image, std::string_view sprite);
};
