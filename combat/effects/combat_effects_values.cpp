#include "combat/effects/combat_effects_values.h"

#include <algorithm>

#include "engine/resources.h"
#include "platform/json.h"
#include "state/json_field_reader.h"

namespace {

constexpr const char* kContext = "combat effects scene values";

void ReadBox(JsonFieldReader& in, CombatEffectsValues::Box& box) {
    in.Read("x", box.x);
    in.Read("y", box.y);
    in.Read("width", box.width);
    in.Read("height", box.height);
}

void ReadBox(JsonFieldReader& in, const char* key, CombatEffectsValues::Box& box) {
    in.ReadObject(key, [&box](JsonFieldReader& inner) { ReadBox(inner, box); });
}

// One box per potion kind, no more and no fewer.
void ReadPotionBoxes(JsonFieldReader& in, const char* key,
                     std::array<CombatEffectsValues::Box, kPotionKindCount>& out) {
    size_t count = 0;
    const bool present = in.ReadObjects(key, [&](JsonFieldReader& element, size_t i) {
        if (i < out.size()) ReadBox(element, out[i]);
        count = i + 1;
    });
    if (present && in.Ok() && count != out.size()) {
        in.Fail(key, "expected " + std::to_string(out.size()) + " entries, found " + std::to_string(count));
    }
}

void CheckValues(JsonFieldReader& in, const CombatEffectsValues& v) {
    if (v.DamageNumberPool < 1) in.Fail("DamageNumberPool", "needs at least one number view");
    if (!(v.DamageNumberSeconds > 0)) in.Fail("DamageNumberSeconds", "must be above 0");
    if (v.DefaultBackground.empty()) in.Fail("DefaultBackground", "needs at least one picture");
    if (v.BossBackGround.empty()) in.Fail("BossBackGround", "needs at least one picture");
    for (const auto& widget : v.BuffWidgets) {
        if (widget.kind < 0 || widget.kind >= kPotionKindCount) {
            in.Fail("BuffWidgets", "kind " + std::to_string(widget.kind) + " is not a potion kind");
        }
    }
}

}  // namespace

platform::Result<CombatEffectsValues> CombatEffectsSceneValues::Parse(std::string_view text) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail(std::string(kContext) + ": " + json.Error());
    CombatEffectsValues v;
    JsonFieldReader in(json.Value(), kContext);
    ReadBox(in, "RageGauge", v.RageGauge);
    in.Read("RageFontSize", v.RageFontSize);
    ReadPotionBoxes(in, "PotionButtons", v.PotionButtons);
    ReadBox(in, "PotionEffect", v.PotionEffect);
    in.Read("PotionEffectBurst", v.PotionEffectBurst);
    in.Read("PotionEffectLifetime", v.PotionEffectLifetime);
    in.ReadObjects("BuffWidgets", [&v](JsonFieldReader& e, size_t) {
        CombatEffectsValues::BuffWidget widget;
        e.Read("kind", widget.kind);
        ReadBox(e, widget.box);
        v.BuffWidgets.push_back(widget);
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
    ReadBox(in, "DamageNumberView", v.DamageNumberView);
    ReadBox(in, "Background", v.Background);
    in.Read("DefaultBackground", v.DefaultBackground);
    in.Read("BossBackGround", v.BossBackGround);
    if (in.Ok() && in.MissingKeys().empty()) CheckValues(in, v);
    if (!in.Ok()) return platform::Fail(in.Error());
    if (!in.MissingKeys().empty())
        return platform::Fail(std::string(kContext) + ": missing " + in.MissingKeysText());
    return v;
}

platform::Result<CombatEffectsValues> CombatEffectsSceneValues::Load() {
    const auto text = engine::Resources::LoadText(kResource);
    if (!text) return platform::Fail(std::string(kContext) + ": no resource " + std::string(kResource));
    return Parse(*text);
}
