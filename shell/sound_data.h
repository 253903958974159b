#pragma once
// One prepared variant of a sound: its clip, whether it is music or an effect, its target and how it
// plays.

#include <cstdint>
#include <string>

#include "state/table_enums.h"

enum class SoundType : int32_t { SFX, BGM };

struct SoundData {
    std::string data;  // the clip's name
    SoundType type = SoundType::SFX;
    SoundTarget target = SoundTarget::BGM01;
    float volume = 1;
    bool Mute = false;
    bool isLoop = false;
};
