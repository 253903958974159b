/*
 * Reads the pet scene JSON into PetCombatValues: ReadValues copies the fields by key, CheckValues
 * refuses values the pets could not work with. Load goes through Parse, so the resource meets the
 * same checks as text handed in directly.
 */
#include "combat/pet/pet_combat_values.h"

#include <string>

#include "server/net_const.h"
#include "state/scene_values_reader.h"

namespace {

constexpr const char* kContext = "pet scene values";

using platform::JsonReader;
using Scene = SceneValuesReader;

void ReadBullet(JsonReader& in, PetBulletTemplate& bullet) {
    in.ReadObject("pet_Bullet", [&bullet](JsonReader& inner) {
        inner.Read("sprite", bullet.sprite);
        inner.Read("size", bullet.size);
        inner.Read("BulletSpeed", bullet.BulletSpeed);
        inner.Read("ps_Start", bullet.ps_Start);
        inner.Read("ps_Missile", bullet.ps_Missile);
        inner.Read("ps_End", bullet.ps_End);
    });
}

void ReadValues(JsonReader& in, PetCombatValues& v) {
    Scene::ReadPoints(in, "pet_pos", v.pet_pos);
    Scene::ReadPoints(in, "pet_pos_WorldBoss", v.pet_pos_WorldBoss);
    in.Read("PetSize", v.PetSize);
    ReadBullet(in, v.pet_Bullet);
}

void CheckValues(JsonReader& in, const PetCombatValues& v) {
    // A lower bound only: were it 3, two positions would fail while three or more pass.
    const auto inPlay = static_cast<size_t>(NetConst::DefaultCount_activePet);
    if (v.pet_pos.size() < inPlay) {
        in.Fail("pet_pos",
                "needs " + std::to_string(inPlay) + " positions, found " + std::to_string(v.pet_pos.size()));
    }
    // The number of pets in the table is not known here, so this list is not measured against it.
    Scene::RequirePoints(in, "pet_pos_WorldBoss", v.pet_pos_WorldBoss);
    Scene::RequirePositive(in, "PetSize", v.PetSize);
    // The check runs on the outer reader, so the key is spelled with its parent object.
    Scene::RequirePositive(in, "pet_Bullet.size", v.pet_Bullet.size);
    Scene::RequirePositive(in, "pet_Bullet.BulletSpeed", v.pet_Bullet.BulletSpeed);
}

}  // namespace

platform::Result<PetCombatValues> PetCombatSceneValues::Parse(std::string_view text) {
    return Scene::Parse(text, kContext, &ReadValues, &CheckValues);
}

platform::Result<PetCombatValues> PetCombatSceneValues::Load() {
    return Scene::Load(kResource, kContext, &Parse);
}
