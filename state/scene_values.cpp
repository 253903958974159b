/*
 * Fills the new-player numbers, level caps and basic costume name from JSON. LoadState fetches the
 * resource text and hands it to ParseState, which passes ReadValues to the shared parser. The read
 * functions return nothing: the JsonReader keeps track of errors and missing keys, and
 * SceneValuesReader::Parse turns them into a failed result.
 */
#include "state/scene_values.h"

#include "platform/json_reader.h"
#include "state/scene_values_reader.h"

namespace {

constexpr const char* kStateResource = "scene/state.json";
constexpr const char* kContext = "state scene values";

// The StatusLevelMax_* values cap the saved levels in StatCalc::RecalcAttack, and Default_ATKCOUNT
// is also the fallback for an unusable attack interval.
void ReadDefaults(platform::JsonReader& in, PlayerDefaultData& d) {
    in.Read("Default_StageLevel", d.Default_StageLevel);
    in.Read("Default_ATK_dmg", d.Default_ATK_dmg);
    in.Read("Default_ATK_rate", d.Default_ATK_rate);
    in.Read("Default_ATK_cri", d.Default_ATK_cri);
    in.Read("Default_ATK_crid", d.Default_ATK_crid);
    in.Read("Default_Money", d.Default_Money);
    in.Read("Default_Dia", d.Default_Dia);
    in.Read("Default_Soul", d.Default_Soul);
    in.Read("Default_PotionRed", d.Default_PotionRed);
    in.Read("Default_PotionGreen", d.Default_PotionGreen);
    in.Read("Default_Orange", d.Default_Orange);
    in.Read("StatusLevelMax_Attack", d.StatusLevelMax_Attack);
    in.Read("StatusLevelMax_Rate", d.StatusLevelMax_Rate);
    in.Read("StatusLevelMax_Cri", d.StatusLevelMax_Cri);
    in.Read("StatusLevelMax_Crid", d.StatusLevelMax_Crid);
    in.Read("StatusLevelMax_TotalD", d.StatusLevelMax_TotalD);
    in.Read("AscentKcri", d.AscentKcri);
    in.Read("AscentKcrid", d.AscentKcrid);
    in.Read("Default_ATKCOUNT", d.Default_ATKCOUNT);
}

void ReadValues(platform::JsonReader& in, StateSceneValues& v) {
    in.ReadObject("PlayerDefaultData",
                  [&v](platform::JsonReader& inner) { ReadDefaults(inner, v.PlayerDefaultData); });
    in.Read("HeroineBasicSkin", v.HeroineBasicSkin);
}

}  // namespace

platform::Result<StateSceneValues> SceneValues::ParseState(std::string_view text) {
    // No check function is passed, so a value of the right type is accepted whatever its range.
    return SceneValuesReader::Parse(text, kContext, &ReadValues);
}

platform::Result<StateSceneValues> SceneValues::LoadState() {
    return SceneValuesReader::Load(kStateResource, kContext, &ParseState);
}
