/*
 * Turns the JSON text of the heroine's and the world boss screen's scene values into a WB_Values
 * and checks that the parts fit together. Load hands Parse to the shared scene reader, and Parse
 * hands it two steps: ReadValues, which copies the fields, and CheckValues, which compares them
 * with each other and with the names that PlayerSkelContorl and WB_Manager use. The checks rely on
 * the fields being filled already. Both steps report through the same JsonReader, so a failed rule
 * is reported under the key it concerns.
 */
#include "combat/world_boss/wb_values.h"

#include <algorithm>
#include <initializer_list>

#include "combat/player_skel_contorl.h"
#include "combat/world_boss/wb_manager.h"
#include "state/scene_values_reader.h"

namespace {

constexpr const char* kContext = "world boss scene values";

using platform::JsonReader;
using Scene = SceneValuesReader;

// Appends one state per array element, so the list keeps the order of the text; CheckStates
// depends on that for the heroine's first state. Without withAnimation the two extra keys are not
// asked for, and the state keeps an empty animationName and a speed of 1.
void ReadStates(JsonReader& in, const char* key, std::vector<WB_Values::State>& states, bool withAnimation) {
    in.ReadObjects(key, [&states, withAnimation](JsonReader& element, size_t) {
        WB_Values::State& state = states.emplace_back();
        element.Read("name", state.name);
        element.Read("length", state.length);
        element.Read("loop", state.loop);
        if (withAnimation) {
            element.Read("animationName", state.animationName);
            element.Read("speed", state.speed);
        }
    });
}

void ReadPresets(JsonReader& in, std::vector<WB_Values::Preset>& presets) {
    in.ReadObjects("ZanPosDataList", [&presets](JsonReader& element, size_t) {
        // The entry is added first and filled in place. Its parent is still plain text here;
        // CheckPresets decides whether the name is a known one.
        WB_Values::Preset& preset = presets.emplace_back();
        element.Read("DataName", preset.DataName);
        element.Read("Parent", preset.Parent);
        Scene::ReadPoint(element, "Position", preset.Position);
        element.Read("Scale", preset.Scale);
    });
}

bool HasState(const std::vector<WB_Values::State>& states, std::string_view name) {
    return std::any_of(states.begin(), states.end(), [name](const auto& s) { return s.name == name; });
}

void CheckStates(JsonReader& in, const WB_Values& v) {
    // The order matters, not just the presence: an engine::Animator starts in the first state
    // added to it. The test for an empty list must come first, since front() on an empty vector is
    // undefined.
    if (v.HeroineStates.empty() || v.HeroineStates.front().name != PlayerSkelContorl::kStandState) {
        in.Fail("HeroineStates", std::string("must start with \"") + PlayerSkelContorl::kStandState + "\"");
    }
    // The attack state must be listed and differ from the resting state. With the states "Stand"
    // and "Attack", only "Attack" passes; "Stand" is refused although it is in the list.
    if (!HasState(v.HeroineStates, v.HeroineAttackState) ||
        v.HeroineAttackState == PlayerSkelContorl::kStandState) {
        in.Fail("HeroineAttackState",
                "\"" + v.HeroineAttackState + "\" is not an attack state of HeroineStates");
    }
    // The names come from WB_Manager's own constants, so renaming a state there makes a scene text
    // with the old name fail here. Further boss states are allowed.
    for (const char* state : {WB_Manager::kStateIdle, WB_Manager::kStateSkill3, WB_Manager::kStateAttackWait,
                              WB_Manager::kStateHit, WB_Manager::kStateStrongAttack}) {
        if (!HasState(v.BossStates, state))
            in.Fail("BossStates", std::string("needs the state \"") + state + "\"");
    }
}

void CheckPresets(JsonReader& in, const WB_Values& v) {
    // Both places must be there by name; the list may hold more, in any order.
    for (const char* name : {PlayerSkelContorl::kPresetNormal, PlayerSkelContorl::kPresetWorldBoss}) {
        const bool found = std::any_of(v.ZanPosDataList.begin(), v.ZanPosDataList.end(),
                                       [name](const auto& p) { return p.DataName == name; });
        if (!found) in.Fail("ZanPosDataList", std::string("needs the place \"") + name + "\"");
    }
    // Extra places are held to the parent rule as well, so a misspelt parent is reported even for
    // a place that is not required.
    for (const WB_Values::Preset& p : v.ZanPosDataList) {
        if (p.Parent != WB_SceneValues::kCombatField && p.Parent != WB_SceneValues::kWorldBossField) {
            in.Fail("ZanPosDataList", "\"" + p.DataName + "\" has the unknown parent \"" + p.Parent + "\"");
        }
    }
}

void CheckNumbers(JsonReader& in, const WB_Values& v) {
    // The first entry spells out the pair type and the braces after it take the same one, so every
    // value listed here must be a float like the first. A new size in WB_Values is checked only
    // once it is added to this list.
    for (auto [key, value] : {std::pair{"HeroineSize", v.HeroineSize},
                              {"BossSize", v.BossSize},
                              {"BossSideScale", v.BossSideScale},
                              {"DissolveSeconds", v.DissolveSeconds},
                              {"ButtonSize", v.ButtonSize}}) {
        Scene::RequirePositive(in, key, value);
    }
    // Zero is a valid wait, unlike a size. A new wait needs a line here as well as one in
    // ReadBattle.
    for (auto [key, value] : {std::pair{"waitTime_Warning", v.waitTime_Warning},
                              {"waitTime_EntranceShake", v.waitTime_EntranceShake},
                              {"waitTime_WindUp", v.waitTime_WindUp},
                              {"waitTime_Shout", v.waitTime_Shout},
                              {"waitTime_AttackWait", v.waitTime_AttackWait},
                              {"waitTime_ButtonInterval", v.waitTime_ButtonInterval},
                              {"waitTime_LastButton", v.waitTime_LastButton},
                              {"waitTime_Hit", v.waitTime_Hit},
                              {"waitTime_StrongAttack", v.waitTime_StrongAttack},
                              {"waitTime_Recover", v.waitTime_Recover}}) {
        Scene::RequireNotNegative(in, key, value);
    }
    // Written as "not below or equal" so that a NaN bound fails too: each comparison with NaN is
    // false, and "min > max" would let it through. Equal bounds pass and leave a single position
    // on that axis.
    if (!(v.ButtonMinX <= v.ButtonMaxX)) in.Fail("ButtonMinX", "must not be above ButtonMaxX");
    if (!(v.ButtonMinY <= v.ButtonMaxY)) in.Fail("ButtonMinY", "must not be above ButtonMaxY");
}

void ReadHeroine(JsonReader& in, WB_Values& v) {
    in.Read("skin_1_basic", v.skin_1_basic);
    in.Read("skin_2_PinkDress", v.skin_2_PinkDress);
    in.Read("skin_3_BlackUniform", v.skin_3_BlackUniform);
    in.Read("skin_4_Knight", v.skin_4_Knight);
    in.Read("HeroineSize", v.HeroineSize);
    in.Read("HeroineSprite", v.HeroineSprite);
    in.Read("HeroineRageSprite", v.HeroineRageSprite);
    // The heroine's states carry the skeletal animation and its speed; the boss's, read in
    // ReadBattle, have only name, length and loop.
    ReadStates(in, "HeroineStates", v.HeroineStates, true);
    in.Read("HeroineAttackState", v.HeroineAttackState);
    ReadPresets(in, v.ZanPosDataList);
}

void ReadBattle(JsonReader& in, WB_Values& v) {
    Scene::ReadPoint(in, "BossPosition", v.BossPosition);
    in.Read("BossSize", v.BossSize);
    in.Read("BossSideScale", v.BossSideScale);
    in.Read("BossSprite", v.BossSprite);
    ReadStates(in, "BossStates", v.BossStates, false);
    in.Read("CameraResetPos", v.CameraResetPos);
    in.Read("CameraResetRot", v.CameraResetRot);
    in.Read("DissolveSeconds", v.DissolveSeconds);
    in.Read("waitTime_Warning", v.waitTime_Warning);
    in.Read("waitTime_EntranceShake", v.waitTime_EntranceShake);
    in.Read("waitTime_WindUp", v.waitTime_WindUp);
    in.Read("waitTime_Shout", v.waitTime_Shout);
    in.Read("waitTime_AttackWait", v.waitTime_AttackWait);
    in.Read("waitTime_ButtonInterval", v.waitTime_ButtonInterval);
    in.Read("waitTime_LastButton", v.waitTime_LastButton);
    in.Read("waitTime_Hit", v.waitTime_Hit);
    in.Read("waitTime_StrongAttack", v.waitTime_StrongAttack);
    in.Read("waitTime_Recover", v.waitTime_Recover);
    Scene::ReadPoint(in, "ButtonArea", v.ButtonArea);
    in.Read("ButtonMinX", v.ButtonMinX);
    in.Read("ButtonMaxX", v.ButtonMaxX);
    in.Read("ButtonMinY", v.ButtonMinY);
    in.Read("ButtonMaxY", v.ButtonMaxY);
    in.Read("ButtonSize", v.ButtonSize);
}

void ReadValues(JsonReader& in, WB_Values& v) {
    ReadHeroine(in, v);
    ReadBattle(in, v);
}

// Takes the values as const: a check reports a problem but does not repair or clamp anything.
void CheckValues(JsonReader& in, const WB_Values& v) {
    CheckStates(in, v);
    CheckPresets(in, v);
    CheckNumbers(in, v);
}

}  // namespace

platform::Result<WB_Values> WB_SceneValues::Parse(std::string_view text) {
    return Scene::Parse(text, kContext, &ReadValues, &CheckValues);
}

// Passing Parse on keeps one set of rules for the resource and for text given directly.
platform::Result<WB_Values> WB_SceneValues::Load() {
    return Scene::Load(kResource, kContext, &Parse);
}
