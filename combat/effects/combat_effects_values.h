#pragma once
// The scene values of the rage gauge, potion buttons and effects, buff widgets, damage-number pool
// and backgrounds, read from the data resource "scene/combat_effects.json". Boxes are anchored
// positions and sizes on the 720 x 1280 canvas (origin at its centre, y up).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/potion_table.h"
#include "platform/result.h"
#include "state/scene_box.h"

struct CombatEffectsValues {
    struct BuffWidget {
        int32_t kind = 0;
        SceneBox box;
    };

    SceneBox RageGauge;
    int32_t RageFontSize = 0;
    std::array<SceneBox, kPotionKindCount> PotionButtons{};
    SceneBox PotionEffect;
    int32_t PotionEffectBurst = 0;
    float PotionEffectLifetime = 0;
    std::vector<BuffWidget> BuffWidgets;
    std::array<std::string, kPotionKindCount> BuffIcons;
    int32_t BuffFontSize = 0;
    int32_t DamageNumberPool = 0;
    float DamageNumberSeconds = 0;
    // How far a number floats up while it fades.
    float DamageNumberRise = 0;
    SceneBox DamageNumberView;
    SceneBox Background;
    std::vector<std::string> DefaultBackground;
    std::vector<std::string> BossBackGround;
};

class CombatEffectsSceneValues {
  public:
    static constexpr std::string_view kResource = "scene/combat_effects.json";

    // Every value must be present and of its type; counts and lengths must be usable.
    static platform::Result<CombatEffectsValues> Parse(std::string_view text);
    static platform::Result<CombatEffectsValues> Load();
};
