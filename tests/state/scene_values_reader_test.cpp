// The reader every scene's values share: points, boxes, counted lists, and the tail that lists what
// is missing before any check runs.

#include "state/scene_values_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/log.h"

namespace {

// CheckValues gets this as const, so a rule can reject a value but cannot repair it. Slots has a
// fixed size of 2, which is the entry count its reader demands, while Buttons takes as many boxes
// as the text lists.
struct Values {
    ScenePoint Launcher;
    std::array<ScenePoint, 2> Slots{};
    std::vector<SceneBox> Buttons;
    SceneBox Bar;
    float Speed = 0;
};

// The read order sets the order of names in the error for absent fields: a text holding just Speed
// reports Launcher, Slots, Buttons, Bar. Moving a line here means changing the expected texts
// below.
void ReadValues(platform::JsonReader& in, Values& v) {
    SceneValuesReader::ReadPoint(in, "Launcher", v.Launcher);
    SceneValuesReader::ReadExactly(in, "Slots", v.Slots);
    SceneValuesReader::ReadBoxes(in, "Buttons", v.Buttons);
    SceneValuesReader::ReadBox(in, "Bar", v.Bar);
    in.Read("Speed", v.Speed);
}

// Rules on values come after the missing fields are reported. In the third case below Speed is 0,
// yet the error lists the absent coordinates and says nothing of Speed.
void CheckValues(platform::JsonReader& in, const Values& v) {
    SceneValuesReader::RequirePositive(in, "Speed", v.Speed);
    SceneValuesReader::RequireSized(in, "Bar", v.Bar);
}

platform::Result<Values> Parse(std::string_view text) {
    return SceneValuesReader::Parse(text, "test values", &ReadValues, &CheckValues);
}

// Two cases below edit this text by finding a ten-character piece such as "Speed": 2, so its
// spacing and digits matter. The button is 2 wide and Bar is 9, which makes a search for width 9
// hit Bar.
constexpr const char* kGood =
    R"({"Launcher": {"x": 1, "y": -2}, "Slots": [{"x": 3, "y": 4}, {"x": 5, "y": 6}],
    "Buttons": [{"x": 0, "y": 1, "width": 2, "height": 3}], "Bar": {"x": 7, "y": 8, "width": 9, "height": 10},
    "Speed": 2})";

TEST(SceneValuesReaderTest, ReadsPointsBoxesAndCountedLists) {
    const auto values = Parse(kGood);
    ASSERT_TRUE(values.Ok()) << values.Error();
    const Values& v = values.Value();
    EXPECT_EQ(v.Launcher, (ScenePoint{1, -2}));
    EXPECT_EQ(v.Slots[1], (ScenePoint{5, 6}));
    ASSERT_EQ(v.Buttons.size(), 1u);
    EXPECT_EQ(v.Buttons[0].height, 3);
    EXPECT_EQ(v.Bar.x, 7);
    EXPECT_EQ(v.Bar.width, 9);
}

TEST(SceneValuesReaderTest, TheFirstFaultIsNamed) {
    struct Case {
        std::string text;
        std::string error;
    };
    // In the second text Launcher.y is missing before Slots is read, yet the wrong count is what
    // gets reported. Missing names are gathered into one message instead, as the third text shows.
    const Case cases[] = {
        {R"({"Speed": 2})", "test values: missing Launcher, Slots, Buttons, Bar"},
        {R"({"Launcher": {"x": 1}, "Slots": [], "Buttons": [], "Bar": {}, "Speed": 0})",
         "test values field \"Slots\": expected 2 entries, found 0"},
        {R"({"Launcher": {"x": 1}, "Slots": [{"x": 3, "y": 4}, {"x": 5, "y": 6}], "Buttons": [], "Bar": {}, "Speed": 0})",
         "test values: missing Launcher.y, Bar.x, Bar.y, Bar.width, Bar.height"},
        {std::string(kGood).replace(std::string(kGood).find("\"Speed\": 2"), 10, "\"Speed\": 0"),
         "test values field \"Speed\": must be above 0"},
        {std::string(kGood).replace(std::string(kGood).find("\"width\": 9"), 10, "\"width\": 0"),
         "test values field \"Bar.width\": must be above 0"},
        {"{\"Speed\": ", "test values: JSON parse error"},
    };
    for (const Case& c : cases) {
        const auto values = Parse(c.text);
        ASSERT_FALSE(values.Ok()) << c.text;
        // Comparing just the start leaves room for parser detail after "JSON parse error".
        EXPECT_EQ(values.Error().substr(0, c.error.size()), c.error) << c.text;
    }
    engine::LogCapture quiet;
    // No such resource exists, so the error has to name the path as well as the label.
    const auto none = SceneValuesReader::Load("scene/none.json", "test values", &Parse);
    EXPECT_EQ(none.Error(), "test values: no resource scene/none.json");
}

}  // namespace
