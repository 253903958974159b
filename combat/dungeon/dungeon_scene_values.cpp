/*
 * Turns the scene JSON into DungeonValues in two passes: ReadValues fills the struct, and
 * CheckValues rejects sizes and times that cannot be shown. Both are handed to the shared
 * SceneValuesReader, which runs them and forms the Result. Load goes through Parse, so the
 * resource gets the same checks as text passed in directly.
 */
#include "combat/dungeon/dungeon_scene_values.h"

#include "state/scene_values_reader.h"

namespace {

constexpr const char* kContext = "dungeon scene values";

using platform::JsonReader;
using Scene = SceneValuesReader;

// Indexing the map creates the entry, so after reading it holds a key for each listed name. The
// scene builder's lookups by name depend on that.
template <size_t N>
void ReadParts(JsonReader& in, const char* key, const std::array<const char*, N>& names,
               DungeonValues::Parts& parts) {
    in.ReadObject(key, [&](JsonReader& inner) {
        for (const char* name : names) Scene::ReadBox(inner, name, parts[name]);
    });
}

// Builds a dotted name such as CardParts.Btn_Fight, so an error points at the exact box inside its
// group.
void RequireSizedParts(JsonReader& in, const char* key, const DungeonValues::Parts& parts) {
    for (const auto& [name, box] : parts) Scene::RequireSized(in, std::string(key) + "." + name, box);
}

void ReadValues(JsonReader& in, DungeonValues& v) {
    in.Read("DissolveSeconds", v.DissolveSeconds);
    in.Read("FontSize", v.FontSize);
    Scene::ReadBox(in, "Panel", v.Panel);
    Scene::ReadBox(in, "ClosePanelButton", v.ClosePanelButton);
    Scene::ReadBox(in, "FirstCard", v.FirstCard);
    in.Read("CardStep", v.CardStep);
    ReadParts(in, "CardParts", DungeonValues::kCardParts, v.CardParts);
    Scene::ReadBox(in, "BossInfoPanel", v.BossInfoPanel);
    ReadParts(in, "BossInfoParts", DungeonValues::kBossInfoParts, v.BossInfoParts);
    Scene::ReadBox(in, "GetableItem01", v.GetableItem01);
    Scene::ReadBox(in, "GetableItem02", v.GetableItem02);
    ReadParts(in, "GetableParts", DungeonValues::kGetableParts, v.GetableParts);
}

void CheckValues(JsonReader& in, const DungeonValues& v) {
    Scene::RequirePositive(in, "DissolveSeconds", v.DissolveSeconds);
    Scene::RequirePositive(in, "FontSize", static_cast<float>(v.FontSize));
    Scene::RequirePositive(in, "CardStep", v.CardStep);
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // plain braced entries then convert to that type. Pointers avoid copying the boxes.
    for (const auto& [key, box] : {std::pair{"Panel", &v.Panel},
                                   {"ClosePanelButton", &v.ClosePanelButton},
                                   {"FirstCard", &v.FirstCard},
                                   {"BossInfoPanel", &v.BossInfoPanel},
                                   {"GetableItem01", &v.GetableItem01},
                                   {"GetableItem02", &v.GetableItem02}}) {
        Scene::RequireSized(in, key, *box);
    }
    RequireSizedParts(in, "CardParts", v.CardParts);
    RequireSizedParts(in, "BossInfoParts", v.BossInfoParts);
    RequireSizedParts(in, "GetableParts", v.GetableParts);
}

}  // namespace

platform::Result<DungeonValues> DungeonSceneValues::Parse(std::string_view text) {
    return Scene::Parse(text, kContext, &ReadValues, &CheckValues);
}

platform::Result<DungeonValues> DungeonSceneValues::Load() {
    return Scene::Load(kResource, kContext, &Parse);
}
