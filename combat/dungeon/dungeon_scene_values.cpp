#include "combat/dungeon/dungeon_scene_values.h"

#include "engine/resources.h"
#include "platform/json.h"
#include "state/json_field_reader.h"

namespace {

constexpr const char* kContext = "dungeon scene values";

using Box = DungeonValues::Box;

void ReadBox(JsonFieldReader& in, const char* key, Box& box) {
    in.ReadObject(key, [&box](JsonFieldReader& inner) {
        inner.Read("x", box.x);
        inner.Read("y", box.y);
        inner.Read("width", box.width);
        inner.Read("height", box.height);
    });
}

template <size_t N>
void ReadParts(JsonFieldReader& in, const char* key, const std::array<const char*, N>& names,
               DungeonValues::Parts& parts) {
    in.ReadObject(key, [&](JsonFieldReader& inner) {
        for (const char* name : names) ReadBox(inner, name, parts[name]);
    });
}

void RequirePositive(JsonFieldReader& in, const std::string& key, float value) {
    if (!(value > 0)) in.Fail(key, "must be above 0");
}

void RequireSized(JsonFieldReader& in, const std::string& key, const Box& box) {
    RequirePositive(in, key + ".width", box.width);
    RequirePositive(in, key + ".height", box.height);
}

void RequireSizedParts(JsonFieldReader& in, const char* key, const DungeonValues::Parts& parts) {
    for (const auto& [name, box] : parts) RequireSized(in, std::string(key) + "." + name, box);
}

void CheckValues(JsonFieldReader& in, const DungeonValues& v) {
    RequirePositive(in, "DissolveSeconds", v.DissolveSeconds);
    RequirePositive(in, "FontSize", static_cast<float>(v.FontSize));
    RequirePositive(in, "CardStep", v.CardStep);
    for (const auto& [key, box] : {std::pair{"Panel", &v.Panel},
                                   {"ClosePanelButton", &v.ClosePanelButton},
                                   {"FirstCard", &v.FirstCard},
                                   {"BossInfoPanel", &v.BossInfoPanel},
                                   {"GetableItem01", &v.GetableItem01},
                                   {"GetableItem02", &v.GetableItem02}}) {
        RequireSized(in, key, *box);
    }
    RequireSizedParts(in, "CardParts", v.CardParts);
    RequireSizedParts(in, "BossInfoParts", v.BossInfoParts);
    RequireSizedParts(in, "GetableParts", v.GetableParts);
}

}  // namespace

platform::Result<DungeonValues> DungeonSceneValues::Parse(std::string_view text) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail(std::string(kContext) + ": " + json.Error());
    DungeonValues v;
    JsonFieldReader in(json.Value(), kContext);
    in.Read("DissolveSeconds", v.DissolveSeconds);
    in.Read("FontSize", v.FontSize);
    ReadBox(in, "Panel", v.Panel);
    ReadBox(in, "ClosePanelButton", v.ClosePanelButton);
    ReadBox(in, "FirstCard", v.FirstCard);
    in.Read("CardStep", v.CardStep);
    ReadParts(in, "CardParts", DungeonValues::kCardParts, v.CardParts);
    ReadBox(in, "BossInfoPanel", v.BossInfoPanel);
    ReadParts(in, "BossInfoParts", DungeonValues::kBossInfoParts, v.BossInfoParts);
    ReadBox(in, "GetableItem01", v.GetableItem01);
    ReadBox(in, "GetableItem02", v.GetableItem02);
    ReadParts(in, "GetableParts", DungeonValues::kGetableParts, v.GetableParts);
    if (in.Ok() && in.MissingKeys().empty()) CheckValues(in, v);
    if (!in.Ok()) return platform::Fail(in.Error());
    if (!in.MissingKeys().empty())
        return platform::Fail(std::string(kContext) + ": missing " + in.MissingKeysText());
    return v;
}

platform::Result<DungeonValues> DungeonSceneValues::Load() {
    const auto text = engine::Resources::LoadText(kResource);
    if (!text) return platform::Fail(std::string(kContext) + ": no resource " + std::string(kResource));
    return Parse(*text);
}
