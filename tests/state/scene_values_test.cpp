/*
 * Checks the state scene values along two routes: LoadState, which must give usable numbers, and
 * ParseState, which takes text written in the test. Both return a result whose Ok must be tested
 * before its value is read.
 */
#include "state/scene_values.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneValuesTest, StateFileHasEveryValue) {
    auto values = SceneValues::LoadState();
    ASSERT_TRUE(values.Ok()) << values.Error();
    const PlayerDefaultData& d = values.Value().PlayerDefaultData;
    // These bounds guard later arithmetic and play length, so the data may change freely within
    // them.
    EXPECT_GE(d.Default_StageLevel, 1);
    EXPECT_GT(d.Default_ATKCOUNT, 0) << "the attack interval divides by it";
    EXPECT_GE(d.StatusLevelMax_Attack, 1000) << "play must reach beyond stage 1000";
    EXPECT_FALSE(values.Value().HeroineBasicSkin.empty());
}

// An absent field is named by its full path, PlayerDefaultData.Default_StageLevel. A number given
// as a string counts as a fault too and is not converted. Text that is no object or no JSON has no
// field to name, so the label is expected.
TEST(SceneValuesTest, MissingOrMistypedValuesFailNamingThem) {
    struct Case {
        const char* text;
        const char* errorPart;
    };
    for (const Case& c :
         {Case{R"({"HeroineBasicSkin": "basic"})", "PlayerDefaultData"},
          Case{R"({"PlayerDefaultData": {"Default_Dia": 5}, "HeroineBasicSkin": "basic"})",
               "PlayerDefaultData.Default_StageLevel"},
          Case{R"({"PlayerDefaultData": {"Default_Dia": "5"}})", "PlayerDefaultData.Default_Dia"},
          Case{"[]", "state scene values"}, Case{"{", "state scene values"}}) {
        auto values = SceneValues::ParseState(c.text);
        ASSERT_FALSE(values.Ok()) << c.text;
        EXPECT_NE(values.Error().find(c.errorPart), std::string::npos) << values.Error();
    }
}

}  // namespace
