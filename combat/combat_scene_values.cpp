#include "combat/combat_scene_values.h"

#include "engine/resources.h"
#include "platform/json.h"
#include "state/json_field_reader.h"

namespace {

constexpr const char* kContext = "combat scene values";

using Point = CombatValues::Point;
using Box = CombatValues::Box;

void ReadPoint(JsonFieldReader& in, Point& point) {
    in.Read("x", point.x);
    in.Read("y", point.y);
}

void ReadPoint(JsonFieldReader& in, const char* key, Point& point) {
    in.ReadObject(key, [&point](JsonFieldReader& inner) { ReadPoint(inner, point); });
}

void ReadPoints(JsonFieldReader& in, const char* key, std::vector<Point>& points) {
    in.ReadObjects(
        key, [&points](JsonFieldReader& element, size_t) { ReadPoint(element, points.emplace_back()); });
}

void ReadBox(JsonFieldReader& in, const char* key, Box& box) {
    in.ReadObject(key, [&box](JsonFieldReader& inner) {
        inner.Read("x", box.x);
        inner.Read("y", box.y);
        inner.Read("width", box.width);
        inner.Read("height", box.height);
    });
}

void RequirePositive(JsonFieldReader& in, const char* key, float value) {
    if (!(value > 0)) in.Fail(key, "must be above 0");
}

void RequireNotNegative(JsonFieldReader& in, const char* key, float value) {
    if (!(value >= 0)) in.Fail(key, "must not be below 0");
}

void RequirePoints(JsonFieldReader& in, const char* key, const std::vector<Point>& points) {
    if (points.empty()) in.Fail(key, "needs at least one point");
}

void ReadField(JsonFieldReader& in, CombatValues& v) {
    ReadPoint(in, "FieldPosition", v.FieldPosition);
    in.Read("FieldUnit", v.FieldUnit);
    in.Read("waitTime_SceneIntro", v.waitTime_SceneIntro);
    in.Read("waitTime_SceneClear", v.waitTime_SceneClear);
    in.Read("waitTime_SceneBoss", v.waitTime_SceneBoss);
    in.Read("AutoPotionUse", v.AutoPotionUse);
}

void ReadShots(JsonFieldReader& in, CombatValues& v) {
    ReadPoint(in, "Launcher", v.Launcher);
    in.Read("Sprite_RageMode_Meteo", v.Sprite_RageMode_Meteo);
    in.Read("BulletSpeed_Normal", v.BulletSpeed_Normal);
    in.Read("BulletSpeed_Meteo", v.BulletSpeed_Meteo);
    in.Read("BulletSpeed_RageMeteo", v.BulletSpeed_RageMeteo);
    in.Read("InstantatePosRandomValue", v.InstantatePosRandomValue);
    ReadPoints(in, "Point_Blue", v.Point_Blue);
    ReadPoints(in, "Point_Green", v.Point_Green);
    in.Read("ShotSize", v.ShotSize);
}

void ReadEnemies(JsonFieldReader& in, CombatValues& v) {
    std::vector<Point> slots;
    ReadPoints(in, "MonsterSlots", slots);
    if (in.Ok() && slots.size() != v.MonsterSlots.size()) {
        in.Fail("MonsterSlots", "expected " + std::to_string(v.MonsterSlots.size()) + " points, found " +
                                    std::to_string(slots.size()));
    } else if (in.Ok()) {
        std::copy(slots.begin(), slots.end(), v.MonsterSlots.begin());
    }
    ReadPoint(in, "BossSlot", v.BossSlot);
    in.Read("EnemySize", v.EnemySize);
    in.Read("IntroSeconds", v.IntroSeconds);
    ReadBox(in, "MonsterHPBar", v.MonsterHPBar);
    in.Read("HPFontSize", v.HPFontSize);
}

void ReadPickups(JsonFieldReader& in, CombatValues& v) {
    ReadPoints(in, "PickupVia1", v.PickupVia1);
    ReadPoints(in, "PickupVia2", v.PickupVia2);
    ReadPoint(in, "GoldCounter", v.GoldCounter);
    ReadPoint(in, "DiaCounter", v.DiaCounter);
    ReadPoint(in, "SoulCounter", v.SoulCounter);
    in.Read("PickupSize", v.PickupSize);
}

void ReadBossBar(JsonFieldReader& in, CombatValues& v) {
    ReadBox(in, "BossBar", v.BossBar);
    ReadBox(in, "BossName", v.BossName);
    ReadBox(in, "BossIcon", v.BossIcon);
    ReadBox(in, "BossHP", v.BossHP);
    ReadBox(in, "BossTimer", v.BossTimer);
    ReadBox(in, "BossTimeText", v.BossTimeText);
    ReadBox(in, "GiveUpButton", v.GiveUpButton);
    ReadBox(in, "RetryButton", v.RetryButton);
    in.Read("BossFontSize", v.BossFontSize);
    ReadBox(in, "BossWarning", v.BossWarning);
    in.Read("BossWarningSeconds", v.BossWarningSeconds);
    ReadBox(in, "StageClearBanner", v.StageClearBanner);
    in.Read("StageClearSeconds", v.StageClearSeconds);
}

void CheckValues(JsonFieldReader& in, const CombatValues& v) {
    RequirePositive(in, "FieldUnit", v.FieldUnit);
    RequireNotNegative(in, "waitTime_SceneIntro", v.waitTime_SceneIntro);
    RequireNotNegative(in, "waitTime_SceneClear", v.waitTime_SceneClear);
    RequireNotNegative(in, "waitTime_SceneBoss", v.waitTime_SceneBoss);
    RequirePositive(in, "BulletSpeed_Normal", v.BulletSpeed_Normal);
    RequirePositive(in, "BulletSpeed_Meteo", v.BulletSpeed_Meteo);
    RequirePositive(in, "BulletSpeed_RageMeteo", v.BulletSpeed_RageMeteo);
    RequireNotNegative(in, "InstantatePosRandomValue", v.InstantatePosRandomValue);
    RequirePoints(in, "Point_Blue", v.Point_Blue);
    RequirePoints(in, "Point_Green", v.Point_Green);
    RequirePositive(in, "ShotSize", v.ShotSize);
    RequirePositive(in, "EnemySize", v.EnemySize);
    RequirePositive(in, "IntroSeconds", v.IntroSeconds);
    RequirePoints(in, "PickupVia1", v.PickupVia1);
    RequirePoints(in, "PickupVia2", v.PickupVia2);
    RequirePositive(in, "PickupSize", v.PickupSize);
    RequirePositive(in, "BossWarningSeconds", v.BossWarningSeconds);
    RequirePositive(in, "StageClearSeconds", v.StageClearSeconds);
}

}  // namespace

platform::Result<CombatValues> CombatSceneValues::Parse(std::string_view text) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail(std::string(kContext) + ": " + json.Error());
    CombatValues v;
    JsonFieldReader in(json.Value(), kContext);
    ReadField(in, v);
    ReadShots(in, v);
    ReadEnemies(in, v);
    ReadPickups(in, v);
    ReadBossBar(in, v);
    if (in.Ok() && in.MissingKeys().empty()) CheckValues(in, v);
    if (!in.Ok()) return platform::Fail(in.Error());
    if (!in.MissingKeys().empty())
        return platform::Fail(std::string(kContext) + ": missing " + in.MissingKeysText());
    return v;
}

platform::Result<CombatValues> CombatSceneValues::Load() {
    const auto text = engine::Resources::LoadText(kResource);
    if (!text) return platform::Fail(std::string(kContext) + ": no resource " + std::string(kResource));
    return Parse(*text);
}
