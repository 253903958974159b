#include "combat/pet/pet_combat_values.h"

#include <string>

#include "engine/resources.h"
#include "platform/json.h"
#include "server/net_const.h"
#include "state/json_field_reader.h"

namespace {

constexpr const char* kContext = "pet scene values";

void ReadPoints(JsonFieldReader& in, const char* key, std::vector<PetCombatValues::Point>& points) {
    in.ReadObjects(key, [&points](JsonFieldReader& element, size_t) {
        PetCombatValues::Point& point = points.emplace_back();
        element.Read("x", point.x);
        element.Read("y", point.y);
    });
}

void ReadBullet(JsonFieldReader& in, PetBulletTemplate& bullet) {
    in.ReadObject("pet_Bullet", [&bullet](JsonFieldReader& inner) {
        inner.Read("sprite", bullet.sprite);
        inner.Read("size", bullet.size);
        inner.Read("BulletSpeed", bullet.BulletSpeed);
        inner.Read("ps_Start", bullet.ps_Start);
        inner.Read("ps_Missile", bullet.ps_Missile);
        inner.Read("ps_End", bullet.ps_End);
    });
}

void RequirePositive(JsonFieldReader& in, const char* key, float value) {
    if (!(value > 0)) in.Fail(key, "must be above 0");
}

void CheckValues(JsonFieldReader& in, const PetCombatValues& v) {
    const auto inPlay = static_cast<size_t>(NetConst::DefaultCount_activePet);
    if (v.pet_pos.size() < inPlay) {
        in.Fail("pet_pos",
                "needs " + std::to_string(inPlay) + " positions, found " + std::to_string(v.pet_pos.size()));
    }
    if (v.pet_pos_WorldBoss.empty()) in.Fail("pet_pos_WorldBoss", "needs at least one position");
    RequirePositive(in, "PetSize", v.PetSize);
    RequirePositive(in, "pet_Bullet.size", v.pet_Bullet.size);
    RequirePositive(in, "pet_Bullet.BulletSpeed", v.pet_Bullet.BulletSpeed);
}

}  // namespace

platform::Result<PetCombatValues> PetCombatSceneValues::Parse(std::string_view text) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail(std::string(kContext) + ": " + json.Error());
    PetCombatValues v;
    JsonFieldReader in(json.Value(), kContext);
    ReadPoints(in, "pet_pos", v.pet_pos);
    ReadPoints(in, "pet_pos_WorldBoss", v.pet_pos_WorldBoss);
    in.Read("PetSize", v.PetSize);
    ReadBullet(in, v.pet_Bullet);
    if (in.Ok() && in.MissingKeys().empty()) CheckValues(in, v);
    if (!in.Ok()) return platform::Fail(in.Error());
    if (!in.MissingKeys().empty())
        return platform::Fail(std::string(kContext) + ": missing " + in.MissingKeysText());
    return v;
}

platform::Result<PetCombatValues> PetCombatSceneValues::Load() {
    const auto text = engine::Resources::LoadText(kResource);
    if (!text) return platform::Fail(std::string(kContext) + ": no resource " + std::string(kResource));
    return Parse(*text);
}
