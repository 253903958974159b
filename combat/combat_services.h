#pragma once
// Combat's short roads to the scene's shared services: the player, sounds and sprite names.
// Each tolerates a missing service (logged by its Instance) so a partial scene still runs.

#include <string>
#include <string_view>

#include "state/table_enums.h"

class PlayerData;

class CombatServices {
  public:
    static PlayerData* Player();
    static void PlaySound(SoundTarget target);
    // The registry's name for a picture (its placeholder for an unknown name); the name itself when
    // there is no registry.
    static std::string SpriteName(std::string_view name);
    // The same without a copy: a view of the registry's name, or of `name` itself without a registry.
    static std::string_view SpriteNameView(std::string_view name);
};
