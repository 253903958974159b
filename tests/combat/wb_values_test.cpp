// The world boss screen's scene values: the game's own load, and unusable ones are refused by name.

#include <gtest/gtest.h>

#include <string>

#include "combat/world_boss/wb_values.h"
#include "engine/resources.h"
#include "platform/json.h"

namespace {

TEST(WB_Values, TheGamesValuesLoad) {
    const auto values = WB_SceneValues::Load();
    ASSERT_TRUE(values.Ok()) << values.Error();
    EXPECT_EQ(values.Value().ZanPosDataList.size(), 2u);
    EXPECT_EQ(values.Value().skin_1_basic, "basic");
}

// Takes the game's own values, which load, and spoils one at a time, so that the refusal can only
// come from that one. The error has to contain the expected name.
TEST(WB_Values, UnusableValuesAreRefusedByName) {
    const auto text = engine::Resources::LoadText(WB_SceneValues::kResource);
    ASSERT_TRUE(text.has_value());
    const auto original = platform::ParseJson(*text);
    ASSERT_TRUE(original.Ok());
    struct Case {
        const char* pointer;  // the value changed, as a JSON pointer
        nlohmann::ordered_json value;
        const char* named;
    };
    for (const Case& c :
         {Case{"/HeroineStates/0/name", "Attack", "HeroineStates"},
          Case{"/HeroineAttackState", "Kick", "HeroineAttackState"},
          Case{"/ZanPosDataList/1/DataName", "Field_Other", "Field_WorldBoss"},
          Case{"/ZanPosDataList/0/Parent", "Canvas", "unknown parent"},
          Case{"/BossStates/3/name", "Hurt", "Hit"}, Case{"/BossSize", 0, "BossSize"},
          Case{"/waitTime_Shout", -1, "waitTime_Shout"}, Case{"/ButtonMinX", 400, "ButtonMinX"},
          Case{"/DissolveSeconds", "1", "DissolveSeconds"}}) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy for each case, so that changes do not add up.
        nlohmann::ordered_json changed = original.Value();
        // On a changeable value this operator creates a key that is missing instead of failing, so
        // a misspelt pointer would add a value and leave the intended one as it was.
        changed[nlohmann::ordered_json::json_pointer(c.pointer)] = c.value;
        const auto parsed = WB_SceneValues::Parse(changed.dump());
        ASSERT_FALSE(parsed.Ok());
        EXPECT_NE(parsed.Error().find(c.named), std::string::npos) << parsed.Error();
    }
    // A key that is absent needs its own check, since the table above can only replace values.
    nlohmann::ordered_json missing = original.Value();
    missing.erase("waitTime_Hit");
    const auto parsed = WB_SceneValues::Parse(missing.dump());
    ASSERT_FALSE(parsed.Ok());
    EXPECT_NE(parsed.Error().find("waitTime_Hit"), std::string::npos);
}

}  // namespace
