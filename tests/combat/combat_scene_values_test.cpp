// The combat field's scene values: the game's own file loads, and values the field cannot use are
// refused with the field's name.

#include "combat/combat_scene_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources.h"

namespace {

using Json = nlohmann::ordered_json;

// Falls back to an empty object when the resource cannot be loaded, so nothing is parsed from an
// empty result.
Json GameValues() {
    const auto text = engine::Resources::LoadText(CombatSceneValues::kResource);
    return text ? Json::parse(*text) : Json::object();
}

TEST(CombatSceneValuesTest, TheGamesValuesLoad) {
    const auto values = CombatSceneValues::Load();
    ASSERT_TRUE(values.Ok()) << values.Error();
    // The slot count must match the constant exactly, which is why the list below also tries a
    // file with one slot removed.
    EXPECT_EQ(values.Value().MonsterSlots.size(), CombatValues::kMonsterSlots);
    EXPECT_FALSE(values.Value().Point_Blue.empty());
}

// The numeric cases sit on or just past the limit: a speed, field size or intro length of 0 is
// refused, while for a wait the refused example is -1.
TEST(CombatSceneValuesTest, UnusableValuesAreRefusedWithTheirName) {
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        const char* error;
    };
    const Case cases[] = {
        {"missing key", [](Json& j) { j.erase("BulletSpeed_Meteo"); }, "BulletSpeed_Meteo"},
        {"wrong type", [](Json& j) { j["waitTime_SceneClear"] = "soon"; }, "waitTime_SceneClear"},
        {"a point without y", [](Json& j) { j["Launcher"].erase("y"); }, "y"},
        {"no first control points", [](Json& j) { j["Point_Blue"] = Json::array(); }, "Point_Blue"},
        {"no pickup curve points", [](Json& j) { j["PickupVia2"] = Json::array(); }, "PickupVia2"},
        {"two monster slots", [](Json& j) { j["MonsterSlots"].erase(2); }, "MonsterSlots"},
        {"a shot that never arrives", [](Json& j) { j["BulletSpeed_Normal"] = 0; }, "BulletSpeed_Normal"},
        {"a negative wait", [](Json& j) { j["waitTime_SceneIntro"] = -1; }, "waitTime_SceneIntro"},
        {"a field of no size", [](Json& j) { j["FieldUnit"] = 0; }, "FieldUnit"},
        {"an intro that never ends", [](Json& j) { j["IntroSeconds"] = 0; }, "IntroSeconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils its own copy, so faults do not add up and the error must come from the
        // change just made.
        Json spoilt = GameValues();
        c.spoil(spoilt);
        const auto values = CombatSceneValues::Parse(spoilt.dump());
        // Stops the test at the first spoilt file that is accepted, as there would be no error
        // text to search.
        ASSERT_FALSE(values.Ok());
        EXPECT_NE(values.Error().find(c.error), std::string::npos) << values.Error();
    }
}

// The text breaks off after a key, so no field can be blamed. The message must instead say which
// set of values failed to parse.
TEST(CombatSceneValuesTest, TextThatIsNoJsonIsRefused) {
    const auto values = CombatSceneValues::Parse("{\"FieldUnit\": ");
    ASSERT_FALSE(values.Ok());
    EXPECT_NE(values.Error().find("combat scene values"), std::string::npos);
}

}  // namespace
