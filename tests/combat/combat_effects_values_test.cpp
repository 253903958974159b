/*
 * Loads the effect values that ship with the game, then breaks one value at a time and expects the
 * parser to refuse the result. Each broken copy goes back through text, so Parse sees it just as
 * it would see a file.
 */
#include "combat/effects/combat_effects_values.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/resources.h"

namespace {

using Json = nlohmann::ordered_json;

// A resource that cannot be loaded gives an empty object instead of dereferencing an empty result.
Json GameValues() {
    const auto text = engine::Resources::LoadText(CombatEffectsSceneValues::kResource);
    return text ? Json::parse(*text) : Json::object();
}

TEST(CombatEffectsValuesTest, TheGamesValuesLoad) {
    const auto values = CombatEffectsSceneValues::Load();
    ASSERT_TRUE(values.Ok()) << values.Error();
    const CombatEffectsValues& v = values.Value();
    // These numbers mirror the game's own file, so changing them there means changing them here.
    EXPECT_EQ(v.DamageNumberPool, 10);
    EXPECT_EQ(v.DefaultBackground.size(), 16u);
    EXPECT_EQ(v.BuffWidgets.size(), 3u);
    EXPECT_EQ(v.PotionButtons[2].x, -80);
}

TEST(CombatEffectsValuesTest, UnusableValuesAreRefusedWithTheirName) {
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        const char* error;
    };
    const Case cases[] = {
        {"missing key", [](Json& j) { j.erase("RageFontSize"); }, "RageFontSize"},
        {"wrong type", [](Json& j) { j["DamageNumberSeconds"] = "long"; }, "DamageNumberSeconds"},
        {"empty pool", [](Json& j) { j["DamageNumberPool"] = 0; }, "DamageNumberPool"},
        {"zero play length", [](Json& j) { j["DamageNumberSeconds"] = 0; }, "DamageNumberSeconds"},
        {"two potion buttons", [](Json& j) { j["PotionButtons"].erase(2); }, "PotionButtons"},
        {"widget of no potion", [](Json& j) { j["BuffWidgets"][0]["kind"] = 3; }, "BuffWidgets"},
        {"two buff icons", [](Json& j) { j["BuffIcons"].erase(0); }, "BuffIcons"},
        {"no default background", [](Json& j) { j["DefaultBackground"] = Json::array(); },
         "DefaultBackground"},
        {"no boss background", [](Json& j) { j["BossBackGround"] = Json::array(); }, "BossBackGround"},
        {"box without height", [](Json& j) { j["RageGauge"].erase("height"); }, "height"},
    };
    for (const Case& c : cases) {
        // Starts from a fresh copy each time, so only one fault is present and the error has to
        // name that one. A widget kind of 3, for instance, lies just past the three potions, 0 to
        // 2.
        Json spoilt = GameValues();
        c.spoil(spoilt);
        const auto values = CombatEffectsSceneValues::Parse(spoilt.dump());
        ASSERT_FALSE(values.Ok()) << c.name;
        EXPECT_NE(values.Error().find(c.error), std::string::npos) << c.name << ": " << values.Error();
    }
    // Malformed text must come back as a failed result, not as an exception.
    EXPECT_FALSE(CombatEffectsSceneValues::Parse("{ not json").Ok());
}

}  // namespace
