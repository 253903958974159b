// The dungeon panel's scene values: the game's own file loads, and unusable values are refused by name.

#include <gtest/gtest.h>

#include "combat/dungeon/dungeon_scene_values.h"
#include "engine/resources.h"
#include "platform/json.h"

namespace {

// Loads the panel's values from the game's own resource and checks that they parse, then breaks
// one value at a time and expects the parser to refuse the result. This helper supplies the good
// text that the broken variants are made from, so each refusal comes from a single edit.
std::string GameValuesText() {
    const auto text = engine::Resources::LoadText(DungeonSceneValues::kResource);
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

TEST(DungeonSceneValuesTest, TheGamesValuesLoad) {
    const auto values = DungeonSceneValues::Load();
    ASSERT_TRUE(values.Ok()) << values.Error();
    EXPECT_EQ(values.Value().CardParts.size(), DungeonValues::kCardParts.size());
    EXPECT_GT(values.Value().DissolveSeconds, 0);
}

TEST(DungeonSceneValuesTest, UnusableValuesAreRefusedByName) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*edit)(platform::Json&);
        const char* named;
    };
    const Case cases[] = {
        {"a missing card part", [](platform::Json& j) { j["CardParts"].erase("Btn_Fight"); }, "Btn_Fight"},
        {"a zero-width drop group", [](platform::Json& j) { j["GetableItem02"]["width"] = 0; },
         "GetableItem02"},
        {"no dissolve time", [](platform::Json& j) { j["DissolveSeconds"] = 0; }, "DissolveSeconds"},
        {"a text for a number", [](platform::Json& j) { j["CardStep"] = "far"; }, "CardStep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed anew for each case, so an edit does not carry over into the next one.
        auto json = platform::ParseJson(GameValuesText());
        ASSERT_TRUE(json.Ok());
        platform::Json edited = json.Value();
        c.edit(edited);
        const auto values = DungeonSceneValues::Parse(edited.dump());
        ASSERT_FALSE(values.Ok());
        // The error must contain the name of the edited value, so that whoever changes the file
        // can find it.
        EXPECT_NE(values.Error().find(c.named), std::string::npos) << values.Error();
    }
}

}  // namespace
