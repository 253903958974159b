#pragma once
// The combat field's scene values from "scene/combat.json": points in field units (origin at the field's
// centre, y up), boxes and counters on the 720 x 1280 canvas (origin at its centre).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "state/scene_box.h"

struct CombatValues {
    static constexpr size_t kMonsterSlots = 3;

    // Where the field's origin lies on the canvas, and how many canvas units one field unit spans.
    ScenePoint FieldPosition;
    float FieldUnit = 0;

    float waitTime_SceneIntro = 0;
    float waitTime_SceneClear = 0;
    float waitTime_SceneBoss = 0;
    bool AutoPotionUse = false;

    ScenePoint Launcher;
    std::string Sprite_RageMode_Meteo;
    float BulletSpeed_Normal = 0;
    float BulletSpeed_Meteo = 0;
    float BulletSpeed_RageMeteo = 0;
    float InstantatePosRandomValue = 0;
    std::vector<ScenePoint> Point_Blue;
    std::vector<ScenePoint> Point_Green;
    float ShotSize = 0;

    std::array<ScenePoint, kMonsterSlots> MonsterSlots{};
    ScenePoint BossSlot;
    float EnemySize = 0;
    float IntroSeconds = 0;
    SceneBox MonsterHPBar;  // x and y: offset of the bar's centre from the top of the picture
    int32_t HPFontSize = 0;

    std::vector<ScenePoint> PickupVia1;
    std::vector<ScenePoint> PickupVia2;
    ScenePoint GoldCounter;
    ScenePoint DiaCounter;
    ScenePoint SoulCounter;
    float PickupSize = 0;

    SceneBox BossBar;
    SceneBox BossName;
    SceneBox BossIcon;
    SceneBox BossHP;
    SceneBox BossTimer;
    SceneBox BossTimeText;
    SceneBox GiveUpButton;
    SceneBox RetryButton;
    int32_t BossFontSize = 0;
    SceneBox BossWarning;
    float BossWarningSeconds = 0;
    SceneBox StageClearBanner;
    float StageClearSeconds = 0;
};

class CombatSceneValues {
  public:
    static constexpr std::string_view kResource = "scene/combat.json";

    // Every value must be present and of its type; speeds, lengths and point lists must be usable.
    static platform::Result<CombatValues> Parse(std::string_view text);
    static platform::Result<CombatValues> Load();
};
