#pragma once
// Combat's short roads to the scene's shared services: sounds and sprite names.

#include <string>
#include <string_view>

#include "state/table_enums.h"

class CombatServices {
  public:
    static void PlaySound(SoundTarget target);
    // The registry's name for a picture (its placeholder for an unknown name).
    static std::string SpriteName(std::string_view name);
    // The same without a copy: a view of the registry's name.
    static std::string_view SpriteNameView(std::string_view name);
};
