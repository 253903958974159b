/*
 * Turns the JSON text of the combat scene into a CombatValues. Parse gives the shared
 * SceneValuesReader two callbacks: ReadValues fills the struct group by group, and CheckValues
 * holds the finished struct to its limits. Load goes through the same Parse, so values from the
 * resource and from a given text follow the same rules. Each key is spelled exactly like the
 * member it fills, so renaming a member means changing the key here and in the scene file.
 */
#include "combat/combat_scene_values.h"

#include "state/scene_values_reader.h"

namespace {

// Handed to both Parse and Load, so the two name the same source to the reader.
constexpr const char* kContext = "combat scene values";

using platform::JsonReader;
using Scene = SceneValuesReader;

void ReadField(JsonReader& in, CombatValues& v) {
    Scene::ReadPoint(in, "FieldPosition", v.FieldPosition);
    in.Read("FieldUnit", v.FieldUnit);
    in.Read("waitTime_SceneIntro", v.waitTime_SceneIntro);
    in.Read("waitTime_SceneClear", v.waitTime_SceneClear);
    in.Read("waitTime_SceneBoss", v.waitTime_SceneBoss);
    in.Read("AutoPotionUse", v.AutoPotionUse);
}

// Point_Blue and Point_Green are lists of free length, read with ReadPoints; CheckValues looks at
// them again through RequirePoints.
void ReadShots(JsonReader& in, CombatValues& v) {
    Scene::ReadPoint(in, "Launcher", v.Launcher);
    in.Read("Sprite_RageMode_Meteo", v.Sprite_RageMode_Meteo);
    in.Read("BulletSpeed_Normal", v.BulletSpeed_Normal);
    in.Read("BulletSpeed_Meteo", v.BulletSpeed_Meteo);
    in.Read("BulletSpeed_RageMeteo", v.BulletSpeed_RageMeteo);
    in.Read("InstantatePosRandomValue", v.InstantatePosRandomValue);
    Scene::ReadPoints(in, "Point_Blue", v.Point_Blue);
    Scene::ReadPoints(in, "Point_Green", v.Point_Green);
    in.Read("ShotSize", v.ShotSize);
}

// MonsterSlots fills a fixed array of kMonsterSlots (3) points, so it goes through ReadExactly and
// not through the ReadPoints used for vectors. Changing the number of slots means changing the
// constant and the scene file together.
void ReadEnemies(JsonReader& in, CombatValues& v) {
    Scene::ReadExactly(in, "MonsterSlots", v.MonsterSlots);
    Scene::ReadPoint(in, "BossSlot", v.BossSlot);
    in.Read("EnemySize", v.EnemySize);
    in.Read("IntroSeconds", v.IntroSeconds);
    Scene::ReadBox(in, "MonsterHPBar", v.MonsterHPBar);
    in.Read("HPFontSize", v.HPFontSize);
}

void ReadPickups(JsonReader& in, CombatValues& v) {
    Scene::ReadPoints(in, "PickupVia1", v.PickupVia1);
    Scene::ReadPoints(in, "PickupVia2", v.PickupVia2);
    Scene::ReadPoint(in, "GoldCounter", v.GoldCounter);
    Scene::ReadPoint(in, "DiaCounter", v.DiaCounter);
    Scene::ReadPoint(in, "SoulCounter", v.SoulCounter);
    in.Read("PickupSize", v.PickupSize);
}

void ReadBossBar(JsonReader& in, CombatValues& v) {
    Scene::ReadBox(in, "BossBar", v.BossBar);
    Scene::ReadBox(in, "BossName", v.BossName);
    Scene::ReadBox(in, "BossIcon", v.BossIcon);
    Scene::ReadBox(in, "BossHP", v.BossHP);
    Scene::ReadBox(in, "BossTimer", v.BossTimer);
    Scene::ReadBox(in, "BossTimeText", v.BossTimeText);
    Scene::ReadBox(in, "GiveUpButton", v.GiveUpButton);
    Scene::ReadBox(in, "RetryButton", v.RetryButton);
    in.Read("BossFontSize", v.BossFontSize);
    Scene::ReadBox(in, "BossWarning", v.BossWarning);
    in.Read("BossWarningSeconds", v.BossWarningSeconds);
    Scene::ReadBox(in, "StageClearBanner", v.StageClearBanner);
    in.Read("StageClearSeconds", v.StageClearSeconds);
}

// A new value needs its read in one of these groups and, if it has a limit, a line in CheckValues
// too; nothing links the two by itself.
void ReadValues(JsonReader& in, CombatValues& v) {
    ReadField(in, v);
    ReadShots(in, v);
    ReadEnemies(in, v);
    ReadPickups(in, v);
    ReadBossBar(in, v);
}

// Takes the values as const, so it can only judge them, not mend them. Waiting times and the
// random offset may be 0, which still makes sense as no wait and no spread; a unit, size, speed or
// duration checked with RequirePositive must be above 0.
void CheckValues(JsonReader& in, const CombatValues& v) {
    Scene::RequirePositive(in, "FieldUnit", v.FieldUnit);
    Scene::RequireNotNegative(in, "waitTime_SceneIntro", v.waitTime_SceneIntro);
    Scene::RequireNotNegative(in, "waitTime_SceneClear", v.waitTime_SceneClear);
    Scene::RequireNotNegative(in, "waitTime_SceneBoss", v.waitTime_SceneBoss);
    Scene::RequirePositive(in, "BulletSpeed_Normal", v.BulletSpeed_Normal);
    Scene::RequirePositive(in, "BulletSpeed_Meteo", v.BulletSpeed_Meteo);
    Scene::RequirePositive(in, "BulletSpeed_RageMeteo", v.BulletSpeed_RageMeteo);
    Scene::RequireNotNegative(in, "InstantatePosRandomValue", v.InstantatePosRandomValue);
    Scene::RequirePoints(in, "Point_Blue", v.Point_Blue);
    Scene::RequirePoints(in, "Point_Green", v.Point_Green);
    Scene::RequirePositive(in, "ShotSize", v.ShotSize);
    Scene::RequirePositive(in, "EnemySize", v.EnemySize);
    Scene::RequirePositive(in, "IntroSeconds", v.IntroSeconds);
    Scene::RequirePoints(in, "PickupVia1", v.PickupVia1);
    Scene::RequirePoints(in, "PickupVia2", v.PickupVia2);
    Scene::RequirePositive(in, "PickupSize", v.PickupSize);
    Scene::RequirePositive(in, "BossWarningSeconds", v.BossWarningSeconds);
    Scene::RequirePositive(in, "StageClearSeconds", v.StageClearSeconds);
}

}  // namespace

platform::Result<CombatValues> CombatSceneValues::Parse(std::string_view text) {
    return Scene::Parse(text, kContext, &ReadValues, &CheckValues);
}

// Passes Parse on as the step that makes values out of the loaded text.
platform::Result<CombatValues> CombatSceneValues::Load() {
    return Scene::Load(kResource, kContext, &Parse);
}
