// The mapping from sprite names to pictures: what an entry may say, the rewrite rules that let one entry
// serve a family of names, and the errors that name a bad entry.

#include "app/picture_map.h"

#include <gtest/gtest.h>

#include "tests/app/picture_fixture.h"

namespace {

TEST(PictureMapTest, ReadsEntriesAndFindsNamesThroughRewriteRules) {
    // The two sameAs rules cover both uses of a rewrite: the first leaves the rest of the name to
    // be looked up, the second puts another prefix in its place, so EquipIcon_apple is looked up
    // as Equip_apple.
    const std::string json = R"({"sets": [{"prefix": "fx", "package": "p"}],
        "sameAs": [{"prefix": "BossIcon_", "as": ""}, {"prefix": "EquipIcon_", "as": "Equip_"}],
        "pictures": {
          "Boss_Slime": {"icon": "fx:red", "tint": "#00ff00"},
          "Equip_apple": {"icon": "fx:red"},
          "Btn_Menu": {"fill": "#102030", "border": "#ffffff"},
          "BG_0": {"sky": ["#0000ff", "#ffffff"], "ground": ["#00ff00", "#003300"], "horizon": 0.5}}})";
    const platform::Result<PictureMap> map = PictureMap::Parse(json);
    ASSERT_TRUE(map) << map.Error();
    // The pointers that Find returns below are used while map is still in scope.
    const PictureMap& m = map.Value();

    const Picture* boss = m.Find("Boss_Slime");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->icon, "fx:red");
    // Six hex digits give no alpha, and the colour comes out fully opaque.
    EXPECT_EQ(boss->tint, (engine::Color{0, 1, 0, 1}));
    // Pointers are compared, so the rewritten name must lead to the very same entry and not to an
    // equal copy.
    EXPECT_EQ(m.Find("BossIcon_Boss_Slime"), boss) << "the portrait is drawn as the boss";
    EXPECT_EQ(m.Find("EquipIcon_apple"), m.Find("Equip_apple"));
    // A rule only changes the name that is looked up. This one becomes Boss_Nobody, which has no
    // entry, so the result is still null.
    EXPECT_EQ(m.Find("BossIcon_Boss_Nobody"), nullptr);
    EXPECT_EQ(m.Find("Monster_Slime"), nullptr);

    const Picture* button = m.Find("Btn_Menu");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->icon.empty());
    // The entry gives no inset, so this checks the default.
    EXPECT_GT(button->inset, 0) << "a tile keeps its icon off the edges";
    EXPECT_TRUE(m.Find("BG_0")->scene());
    EXPECT_FLOAT_EQ(m.Find("BG_0")->horizon, 0.5f);
    // Two entries name fx:red, but the set holds it once.
    EXPECT_EQ(m.icons(), (std::set<std::string, std::less<>>{"fx:red"}));
}

TEST(PictureMapTest, ABadEntryIsNamedInTheError) {
    struct Case {
        const char* entry;
        const char* error;
    };
    // Each entry breaks one rule, and the expected text names the entry and its field or states
    // the rule. The fixture mapping declares only the prefix fx, which is why zz:red has no set;
    // the single sky colour fails because a sky takes two, as the ground beside it does.
    const Case cases[] = {
        {R"("A": {"icon": "red"})", "A.icon"},
        {R"("A": {"icon": "zz:red"})", "no set has the prefix zz"},
        {R"("A": {"icon": "fx:red", "tint": "greenish"})", "A.tint"},
        {R"("A": {"sky": ["#000000", "#ffffff"]})", "both \"sky\" and \"ground\""},
        {R"("A": {"sky": ["#000000"], "ground": ["#000000", "#ffffff"]})", "A.sky"},
        {R"("A": {"tint": "#ff0000"})", "names no icon"},
        {R"("A": {"fill": "#ff0000", "inset": 0.7})", "A.inset"},
        {R"("A": 5)", "A: expected an object"},
    };
    for (const Case& c : cases) {
        const platform::Result<PictureMap> map = PictureMap::Parse(apptest::FixtureMapping(c.entry));
        ASSERT_FALSE(map) << c.entry;
        EXPECT_NE(map.Error().find(c.error), std::string::npos) << c.entry << ": " << map.Error();
    }
    EXPECT_FALSE(PictureMap::Parse(R"({"pictures": {}})")) << "the sets are required";
    // Text that is not JSON must come back as a failed result like the other errors.
    EXPECT_FALSE(PictureMap::Parse("not json"));
}

}  // namespace
