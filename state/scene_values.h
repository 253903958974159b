#pragma once
// The editor-set values of the player state (new-player defaults, stat caps, the heroine's basic
// costume), read from the data resource "scene/state.json". Every value must be present and of
// its type.

#include <string>
#include <string_view>

#include "platform/result.h"
#include "state/player_default_data.h"

struct StateSceneValues {
    ::PlayerDefaultData PlayerDefaultData;
    std::string HeroineBasicSkin;
};

class SceneValues {
  public:
    static platform::Result<StateSceneValues> ParseState(std::string_view text);
    static platform::Result<StateSceneValues> LoadState();
};
