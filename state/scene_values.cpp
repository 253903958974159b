#include "state/scene_values.h"

#include "engine/resources.h"
#include "platform/json.h"
#include "platform/json_reader.h"

namespace {

constexpr const char* kStateResource = "scene/state.json";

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

}  // namespace

platform::Result<StateSceneValues> SceneValues::ParseState(std::string_view text) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail("state scene values: " + json.Error());
    StateSceneValues values;
    platform::JsonReader reader(json.Value(), "state scene values");
    reader.ReadObject("PlayerDefaultData",
                      [&values](platform::JsonReader& in) { ReadDefaults(in, values.PlayerDefaultData); });
    reader.Read("HeroineBasicSkin", values.HeroineBasicSkin);
    if (!reader.Ok()) return platform::Fail(reader.Error());
    if (!reader.MissingKeys().empty()) {
        return platform::Fail("state scene values: missing " + reader.MissingKeysText());
    }
    return values;
}

platform::Result<StateSceneValues> SceneValues::LoadState() {
    const auto text = engine::Resources::LoadText(kStateResource);
    if (!text) return platform::Fail(std::string("state scene values: no resource ") + kStateResource);
    return ParseState(*text);
}
