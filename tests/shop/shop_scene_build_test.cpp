// The shop's cards as the main screen build makes them: which rows get a card in which strip, and the
// redraw of the cards on a change of language.

#include <gtest/gtest.h>

#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "tests/shop/shop_test_scene.h"

namespace shoptest {
namespace {

// Checks which table rows become shop cards, which strip they land in, and that a language change
// redraws their prices. Each test passes its rows to Build, which runs
// GameInitialize::BuildShopCards, and then counts the receivers in cards or the children of a
// strip. Whatever decides visibility, such as the build's BundleVersionCode, has to be set before
// Build, because the cards are made there.
class ShopSceneBuildTest : public ShopTest {};

// A row is hidden either by isDisplay or by the hide order layer. One row of each kind plus a
// visible one must leave a single card.
TEST_F(ShopSceneBuildTest, HiddenRowsGetNoCardAndALanguageChangeRedrawsThePrices) {
    ShopCard notDisplayed = MakeCard(ShopProductId::c_003_magiccloth);
    notDisplayed.isDisplay = false;
    ShopCard hidden = MakeCard(ShopProductId::c_004_fastgrowth);
    hidden.orderLayer = ShopOrderLayer::hide;
    ShopCard shown = MakeCard(ShopProductId::c_009_650dia, ShopCardType::Dia);
    shown.PackagePrice = PriceTier::_12000;
    shown.etcValue = "0";
    Build({notDisplayed, hidden, shown});
    textRefresher->links.shopCards = &ShopCardReceiver::InitAll;  // as the shop's build step links them
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->Price_PI->text, "9.99$");
    textRefresher->SetLanguage("KR");
    RunFrames(2);
    EXPECT_EQ(cards[0]->Price_PI->text, "12,000원");
}

TEST_F(ShopSceneBuildTest, TheCommandPackageHasACardInThePackageStripWhetherItsRowShowsOrNot) {
    ShopCard hiddenPackage = MakeCard(ShopProductId::c_014_commandpackage);
    hiddenPackage.isDisplay = false;
    Build({hiddenPackage});
    EXPECT_EQ(items->pivot_PI_Package->children().size(), 1u);
}

// One card comes from the visible row and one is made for the command package regardless of its
// row, hence two; with the row hidden, only the second remains.
TEST_F(ShopSceneBuildTest, AShownCommandPackageOfThePackageKindHasTwoCards) {
    Build({MakeCard(ShopProductId::c_014_commandpackage, ShopCardType::Package)});
    EXPECT_EQ(items->pivot_PI_Package->children().size(), 2u);
}

TEST_F(ShopSceneBuildTest, ABundleLevelAboveTheBuildsHidesTheCardAndOneAtItShowsIt) {
    init->BundleVersionCode = 100;
    ShopCard later = MakeCard(ShopProductId::c_009_650dia, ShopCardType::Dia);
    // A row shows when its level is at most the build's: 101 against 100 is hidden, 100 against
    // 100 is shown.
    later.ShowBundleLevel = 101;
    ShopCard now = MakeCard(ShopProductId::c_010_1440dia, ShopCardType::Dia);
    now.ShowBundleLevel = 100;
    Build({later, now});
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->data.productID, ShopProductId::c_010_1440dia);
    EXPECT_EQ(items->pivot_PI_Dia->children().size(), 1u);
}

TEST_F(ShopSceneBuildTest, ASecondEntryFindsTheCardsMadeAndMakesNoMore) {
    Build({MakeCard(ShopProductId::c_009_650dia, ShopCardType::Dia)});
    // Build has already made the cards once. The repeated call must report false and leave the
    // single prefab as it is, or each entry would add duplicates.
    EXPECT_FALSE(init->BuildShopCards(*items));
    EXPECT_EQ(items->InstantPrefabs.size(), 1u);
}

}  // namespace
}  // namespace shoptest
