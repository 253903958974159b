// Reading the installed icon sets: only the wanted icons are kept, as whole SVG documents a colour can
// tint; a set that is not installed is named, and the others are still read.

#include "app/icon_sets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/picture_fixture.h"
#include "tests/support/test_folder.h"

namespace {

TEST(IconSetsTest, KeepsTheWantedIconsAsDocuments) {
    testsupport::TestFolder folder;
    apptest::InstallFixtureSet(folder.path());
    // The first list pairs an icon prefix with the package that holds the set; the second names
    // the wanted icons. "fx:nothing" is wanted but not in the set, while "fx:unused" is in the set
    // but not wanted.
    const IconSets sets = IconSets::Read(folder.path(), {{"fx", std::string(apptest::kFixturePackage)}},
                                         {"fx:red", "fx:plain", "fx:wide", "fx:nothing"});
    EXPECT_TRUE(sets.missingSets().empty());
    EXPECT_TRUE(sets.Has("fx:red"));
    EXPECT_FALSE(sets.Has("fx:unused")) << "icons nobody wants are dropped while parsing";
    EXPECT_FALSE(sets.Has("fx:nothing"));
    EXPECT_TRUE(sets.Document("fx:nothing").empty());

    const std::string plain = sets.Document("fx:plain");
    // White replaces currentColor so that a tint multiplied onto the drawn picture comes out as
    // the tint itself.
    EXPECT_EQ(plain.find("currentColor"), std::string_view::npos);
    EXPECT_NE(plain.find("#ffffff"), std::string_view::npos);
    EXPECT_NE(plain.find("viewBox=\"0 0 16 16\""), std::string_view::npos) << plain;
    // The icon states only its width of 32; the height of 16 comes from the set, which gives 0 0
    // 32 16.
    EXPECT_NE(sets.Document("fx:wide").find("viewBox=\"0 0 32 16\""), std::string_view::npos)
        << "an icon's own width overrides the set's";
}

TEST(IconSetsTest, NamesSetsThatCannotBeReadAndReadsTheRest) {
    testsupport::TestFolder folder;
    apptest::InstallFixtureSet(folder.path());
    std::filesystem::create_directories(folder.path() / "node_modules" / "broken");
    // JSON cut off in the middle. The temporary stream is closed at the end of this statement, so
    // the text is on disk before Read looks for it.
    std::ofstream(folder.path() / "node_modules" / "broken" / "icons.json") << "{\"icons\": [";
    const IconSets sets = IconSets::Read(
        folder.path(), {{"gone", "@absent/set"}, {"bad", "broken"}, {"fx", std::string(apptest::kFixturePackage)}},
        {"fx:red", "gone:x", "bad:y"});
    // Reported in the order the sets were asked for: the absent package first, then the unparsable
    // one.
    ASSERT_EQ(sets.missingSets().size(), 2u);
    EXPECT_NE(sets.missingSets()[0].find("@absent/set"), std::string::npos);
    EXPECT_NE(sets.missingSets()[1].find("not an icon set"), std::string::npos);
    EXPECT_TRUE(sets.Has("fx:red"));
}

}  // namespace
