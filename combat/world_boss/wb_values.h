#pragma once
// The scene values of the heroine and the world boss screen, read from "scene/combat_worldboss.json":
// the heroine's skins, animator states and places; the boss's place, size and states; the cameras'
// rest pose; the waits of the battle and the area its counter buttons pop up in.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "state/scene_box.h"

struct WB_Values {
    // An animator state: its clip length, whether it loops and, for the heroine, the skeletal
    // animation it plays and at what speed.
    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        std::string animationName;
        float speed = 1;
    };
    // A place of the heroine: "CombatField" or "WorldBossField" as the parent, a point in that
    // parent's space and a uniform scale.
    struct Preset {
        std::string DataName;
        std::string Parent;
        ScenePoint Position;
        float Scale = 1;
    };

    std::string skin_1_basic;
    std::string skin_2_PinkDress;
    std::string skin_3_BlackUniform;
    std::string skin_4_Knight;
    float HeroineSize = 0;
    std::string HeroineSprite;
    std::string HeroineRageSprite;
    // The first is the state she rests in, "Stand".
    std::vector<State> HeroineStates;
    std::string HeroineAttackState;
    std::vector<Preset> ZanPosDataList;

    ScenePoint BossPosition;
    float BossSize = 0;
    float BossSideScale = 0;
    std::string BossSprite;
    std::vector<State> BossStates;
    std::array<float, 3> CameraResetPos{};
    std::array<float, 3> CameraResetRot{};
    float DissolveSeconds = 0;

    float waitTime_Warning = 0;
    float waitTime_EntranceShake = 0;
    float waitTime_WindUp = 0;
    float waitTime_Shout = 0;
    float waitTime_AttackWait = 0;
    float waitTime_ButtonInterval = 0;
    float waitTime_LastButton = 0;
    float waitTime_Hit = 0;
    float waitTime_StrongAttack = 0;
    float waitTime_Recover = 0;

    // The counter buttons' area on the canvas (its centre, origin at the canvas centre), the range of
    // their anchored positions in it, and their size.
    ScenePoint ButtonArea;
    float ButtonMinX = 0;
    float ButtonMaxX = 0;
    float ButtonMinY = 0;
    float ButtonMaxY = 0;
    float ButtonSize = 0;
};

class WB_SceneValues {
  public:
    static constexpr std::string_view kResource = "scene/combat_worldboss.json";
    static constexpr const char* kCombatField = "CombatField";
    static constexpr const char* kWorldBossField = "WorldBossField";

    // Every value must be present and of its type; both places, the five boss states and the heroine's
    // attack state must be there, sizes above 0 and waits not below 0.
    static platform::Result<WB_Values> Parse(std::string_view text);
    static platform::Result<WB_Values> Load();
};
