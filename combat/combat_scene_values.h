#pragma once
// The combat field's scene values from "scene/combat.json": points in field units (origin at the field's
// centre, y up), boxes and counters on the 720 x 1280 canvas (origin at its centre).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

struct CombatValues {
    static constexpr size_t kMonsterSlots = 3;

    struct Point {
        float x = 0;
        float y = 0;
    };
    struct Box {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    // Where the field's origin lies on the canvas, and how many canvas units one field unit spans.
    Point FieldPosition;
    float FieldUnit = 0;

    float waitTime_SceneIntro = 0;
    float waitTime_SceneClear = 0;
    float waitTime_SceneBoss = 0;
    bool AutoPotionUse = false;

    Point Launcher;
    std::string Sprite_RageMode_Meteo;
    float BulletSpeed_Normal = 0;
    float BulletSpeed_Meteo = 0;
    float BulletSpeed_RageMeteo = 0;
    float InstantatePosRandomValue = 0;
    std::vector<Point> Point_Blue;
    std::vector<Point> Point_Green;
    float ShotSize = 0;

    std::array<Point, kMonsterSlots> MonsterSlots{};
    Point BossSlot;
    float EnemySize = 0;
    float IntroSeconds = 0;
    Box MonsterHPBar;  // x and y: offset of the bar's centre from the top of the picture
    int32_t HPFontSize = 0;

    std::vector<Point> PickupVia1;
    std::vector<Point> PickupVia2;
    Point GoldCounter;
    Point DiaCounter;
    Point SoulCounter;
    float PickupSize = 0;

    Box BossBar;
    Box BossName;
    Box BossIcon;
    Box BossHP;
    Box BossTimer;
    Box BossTimeText;
    Box GiveUpButton;
    Box RetryButton;
    int32_t BossFontSize = 0;
    Box BossWarning;
    float BossWarningSeconds = 0;
    Box StageClearBanner;
    float StageClearSeconds = 0;
};

class CombatSceneValues {
  public:
    static constexpr std::string_view kResource = "scene/combat.json";

    // Every value must be present and of its type; speeds, lengths and point lists must be usable.
    static platform::Result<CombatValues> Parse(std::string_view text);
    static platform::Result<CombatValues> Load();
};
