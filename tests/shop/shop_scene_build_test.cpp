// The shop's build: which rows get a card, and the redraw of the cards on a change of language.

#include <gtest/gtest.h>

#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "tests/shop/shop_test_scene.h"

namespace shoptest {
namespace {

class ShopSceneBuildTest : public ShopTest {};

TEST_F(ShopSceneBuildTest, HiddenRowsGetNoCardAndALanguageChangeRedrawsThePrices) {
    LocalizationUpdateComponentText* texts = LocalizationUpdateComponentText::Create(canvas);
    ShopCard notDisplayed = MakeCard(ShopProductId::c_003_magiccloth);
    notDisplayed.isDisplay = false;
    ShopCard hidden = MakeCard(ShopProductId::c_004_fastgrowth);
    hidden.orderLayer = ShopOrderLayer::hide;
    ShopCard shown = MakeCard(ShopProductId::c_009_650dia, ShopCardType::Dia);
    shown.PackagePrice = PriceTier::_12000;
    shown.etcValue = "0";
    Build({notDisplayed, hidden, shown});
    texts->links.shopCards = &ShopCardReceiver::InitAll;  // as the shop's build step links them
    ASSERT_EQ(shop.cards.size(), 1u);
    EXPECT_EQ(shop.cards[0]->Price_PI->text, "9.99$");
    texts->SetLanguage("KR");
    RunFrames(2);
    EXPECT_EQ(shop.cards[0]->Price_PI->text, "12,000원");
}

}  // namespace
}  // namespace shoptest
