/*
 * Reads the scene values from JSON into a CombatEffectsValues and checks what the builders and
 * effects depend on. Load names the resource and passes Parse on as the parser; Parse hands
 * ReadValues and CheckValues to the shared scene reader. Both steps report trouble through the
 * reader's Fail with the key concerned, so a bad value is named in the error.
 */
#include "combat/effects/combat_effects_values.h"

#include <algorithm>

#include "state/scene_values_reader.h"

namespace {

constexpr const char* kContext = "combat effects scene values";

using platform::JsonReader;
using Scene = SceneValuesReader;

// Each key is spelled like the field it fills, so renaming a key means changing the data resource
// as well.
void ReadValues(JsonReader& in, CombatEffectsValues& v) {
    Scene::ReadBox(in, "RageGauge", v.RageGauge);
    in.Read("RageFontSize", v.RageFontSize);
    Scene::ReadExactly(in, "PotionButtons", v.PotionButtons);
    Scene::ReadBox(in, "PotionEffect", v.PotionEffect);
    in.Read("PotionEffectBurst", v.PotionEffectBurst);
    in.Read("PotionEffectLifetime", v.PotionEffectLifetime);
    in.ReadObjects("BuffWidgets", [&v](JsonReader& e, size_t) {
        // The entry is appended first and then filled in place; the reference holds because
        // nothing else is appended during the callback.
        CombatEffectsValues::BuffWidget& widget = v.BuffWidgets.emplace_back();
        e.Read("kind", widget.kind);
        Scene::ReadBoxFields(e, widget.box);
    });
    std::vector<std::string> icons;
    in.Read("BuffIcons", icons);
    if (in.Ok() && icons.size() != v.BuffIcons.size()) {
        in.Fail("BuffIcons", "expected " + std::to_string(v.BuffIcons.size()) + " names");
    } else {
        std::copy(icons.begin(), icons.end(), v.BuffIcons.begin());
    }
    in.Read("BuffFontSize", v.BuffFontSize);
    in.Read("DamageNumberPool", v.DamageNumberPool);
    in.Read("DamageNumberSeconds", v.DamageNumberSeconds);
    in.Read("DamageNumberRise", v.DamageNumberRise);
    Scene::ReadBox(in, "DamageNumberView", v.DamageNumberView);
    Scene::ReadBox(in, "Background", v.Background);
    in.Read("DefaultBackground", v.DefaultBackground);
    in.Read("BossBackGround", v.BossBackGround);
}

void CheckValues(JsonReader& in, const CombatEffectsValues& v) {
    // With an empty pool ShowDmgText::show could only log an error for each hit.
    if (v.DamageNumberPool < 1) in.Fail("DamageNumberPool", "needs at least one number view");
    Scene::RequirePositive(in, "DamageNumberSeconds", v.DamageNumberSeconds);
    if (v.DefaultBackground.empty()) in.Fail("DefaultBackground", "needs at least one picture");
    if (v.BossBackGround.empty()) in.Fail("BossBackGround", "needs at least one picture");
    for (const auto& widget : v.BuffWidgets) {
        // The kind later indexes BuffIcons and the scene builder's three lists with no further
        // check. With three kinds, 0 to 2 pass, while -1 and 3 are refused here.
        if (widget.kind < 0 || widget.kind >= kPotionKindCount) {
            in.Fail("BuffWidgets", "kind " + std::to_string(widget.kind) + " is not a potion kind");
        }
    }
}

}  // namespace

platform::Result<CombatEffectsValues> CombatEffectsSceneValues::Parse(std::string_view text) {
    return Scene::Parse(text, kContext, &ReadValues, &CheckValues);
}

platform::Result<CombatEffectsValues> CombatEffectsSceneValues::Load() {
    return Scene::Load(kResource, kContext, &Parse);
}
