// The shop card view: localised prices, limit labels, sale badges, sold-out covers, the contents
// text, and the diamond purchase with its confirm box.

#include <gtest/gtest.h>

#include "engine/log.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shop/shop_price_table.h"
#include "tests/shop/shop_test_scene.h"

namespace shoptest {
namespace {

// Checks what a shop card shows and sells: price text per tier and language, labels and badges on
// the view, the contents text, the sold-out state and the purchase paid in diamonds. Price,
// contents and sold-out rules are plain functions run over tables of cases. The view tests hand
// rows to Build, which makes the receivers held in cards, and then read the widgets; after
// changing the record or the language they call ShopCardReceiver::InitAll before looking again.
// The purchase tests click the buy button, answer the notice and compare the record's dia and soul
// with the sums expected.
TEST(ShopPriceTableTest, PriceFollowsTheLanguageAndUnknownTiersAreEmpty) {
    struct Case {
        PriceTier tier;
        const char* language;
        std::string_view price;
    };
    // CHS and CHT share the dollar price with EN, while KR and JP have texts of their own. The
    // last case casts 9 to a tier the table does not hold, and the answer must then be an empty
    // text.
    const Case cases[] = {
        {PriceTier::_5900, "EN", "4.99$"},     {PriceTier::_5900, "JP", "520¥"},
        {PriceTier::_5900, "KR", "5,900원"},   {PriceTier::_5900, "CHS", "4.99$"},
        {PriceTier::_1200, "CHT", "0.99$"},    {PriceTier::_119000, "KR", "119,000원"},
        {PriceTier::_119000, "JP", "10,400¥"}, {static_cast<PriceTier>(9), "EN", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopPriceTable::Price(c.tier, c.language), c.price) << c.language;
}

class ShopCardTest : public ShopTest {};

// Draws a card with a store price beside one priced in diamonds, so each widget is checked both in
// use and at rest.
TEST_F(ShopCardTest, ViewShowsPriceLimitAndSaleBadge) {
    ShopCard storeCard = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia, PurchaseLimit::OncePerWeek);
    storeCard.PackagePrice = PriceTier::_5900;
    storeCard.salePer = 30;
    // A Dia card reads this value as its bonus percentage, so the package-style keys that MakeCard
    // puts there are replaced; "0" means no bonus.
    storeCard.etcValue = "0";
    // BuyableWithDia switches the view to the diamond price: the text is the bare 250 with the
    // icon on, and the limit label stays empty. With salePer left unset, the sale badge stays off
    // too.
    ShopCard dia = MakeCard(ShopProductId::ProductID_END, ShopCardType::Soul, PurchaseLimit::BuyableWithDia);
    dia.puchase_dia_value = 250;
    dia.etcValue = "50";
    dia.SimpleExplanationLine_02 = "x";
    Build({storeCard, dia});
    ShopCardReceiver* storeView = cards[0];
    ShopCardReceiver* diaView = cards[1];

    EXPECT_EQ(storeView->Price_PI->text, "4.99$");
    EXPECT_FALSE(storeView->Spt_Dia_Icon->activeSelf());
    EXPECT_EQ(storeView->Text_PI_PurchaseType->text, Text("UI_DEFAULT_095"));
    EXPECT_TRUE(storeView->Spt_isSale->activeSelf());
    EXPECT_EQ(storeView->Text_Value->text, "30%!");
    EXPECT_EQ(diaView->Price_PI->text, "250");
    EXPECT_TRUE(diaView->Spt_Dia_Icon->activeSelf());
    EXPECT_EQ(diaView->Text_PI_PurchaseType->text, "");
    EXPECT_FALSE(diaView->Spt_isSale->activeSelf());
    EXPECT_EQ(
        (std::vector<bool>{diaView->Spt_LinePoint[0]->activeSelf(), diaView->Spt_LinePoint[1]->activeSelf(),
                           diaView->Spt_LinePoint[2]->activeSelf()}),
        (std::vector<bool>{false, true, false}));

    // The receivers are redrawn in place: the pointer taken before the change must show the yen
    // price of the same tier.
    Localization::SetLanguage("JP");
    ShopCardReceiver::InitAll();
    EXPECT_EQ(storeView->Price_PI->text, "520¥");
}

// InfoText reads etcValue by card type: a bonus number for Dia and Soul, a comma-separated list of
// text keys for a package. Three line slots are joined by two line breaks and an empty slot keeps
// its break, so 650 diamonds with "0" give the diamond text followed by two breaks.
TEST_F(ShopCardTest, ContentsTextOfDiaSoulAndPackageCards) {
    ShopCard dia = MakeCard(ShopProductId::c_009_650dia, ShopCardType::Dia);
    dia.Gift_Dia = 650;
    ShopCard soul = MakeCard(ShopProductId::ProductID_END, ShopCardType::Soul);
    soul.Gift_Soul = 500;
    ShopCard package = MakeCard(ShopProductId::c_001_gooddealpackage);
    package.Gift_Dia = 100;
    // The expected line is built with the game's own text helpers, so rewording a translation does
    // not break the test.
    const std::string bonus50 = GameUtil::ReplaceCountIn(Text("UI_ETC_058"), 50);
    struct Case {
        ShopCard card;
        std::string etcValue;
        std::string text;
    };
    const Case cases[] = {
        {dia, "0", GameUtil::DiaText(650) + "\n\n"},
        {dia, "50", GameUtil::DiaText(650) + "\n" + bonus50 + "\n"},
        {dia, "lots", GameUtil::DiaText(650) + "\n\n"},  // not a number: no bonus line, logged
        {soul, "50", GameUtil::SoulText(500) + "\n" + bonus50 + "\n"},
        {package, "UI_ETC_054,UI_DEFAULT_084,null",
         GameUtil::ShopCardText(Text("UI_ETC_054"), "UI_ETC_054", package) + "\n" + Text("UI_DEFAULT_084") +
             "\n"},
        {package, "UI_DEFAULT_084", Text("UI_DEFAULT_084") + "\n\n"},  // keys missing: empty lines, logged
    };
    for (const Case& c : cases) {
        ShopCard card = c.card;
        card.etcValue = c.etcValue;
        EXPECT_EQ(ShopCardReceiver::InfoText(card), c.text) << c.etcValue;
    }
}

// A product's flag is true while it can still be bought and false once it is used up. The card
// type counts as well: c_001_gooddealpackage sells out as a Package but not as a Soul card, even
// with its flag cleared.
TEST_F(ShopCardTest, SoldOutFollowsTheProductsFlagAndSoulCardsNeverSellOut) {
    struct Case {
        ShopProductId product;
        ShopCardType type;
        bool* flag;
    };
    const Case cases[] = {
        {ShopProductId::c_001_gooddealpackage, ShopCardType::Package, &record().one_gooddealpackage},
        {ShopProductId::c_002_gooddealtoday, ShopCardType::Package, &record().dr_goodgealtoday},
        {ShopProductId::c_003_magiccloth, ShopCardType::Cloth, &record().one_magiccloth},
        {ShopProductId::c_004_fastgrowth, ShopCardType::Package, &record().one_fastgrowth},
        {ShopProductId::c_005_autocombat, ShopCardType::Package, &record().one_autocombat},
        {ShopProductId::c_006_combatpackage, ShopCardType::Package, &record().dr_combatpackage},
        {ShopProductId::c_007_rebirthpackage, ShopCardType::Pet, &record().dr_rebirthpackage},
        {ShopProductId::c_014_commandpackage, ShopCardType::Package, &record().one_comandepackage},
        {ShopProductId::c_010_1440dia, ShopCardType::Dia, nullptr},
        {ShopProductId::c_001_gooddealpackage, ShopCardType::Soul, nullptr},
    };
    for (const Case& c : cases) {
        const ShopCard card = MakeCard(c.product, c.type);
        // Freshly loaded defaults must leave the card on sale; without this check, the later
        // sold-out result would not prove that the flag caused it.
        EXPECT_FALSE(ShopCardReceiver::IsSoldOut(card, record()));
        if (c.flag != nullptr) *c.flag = false;
        // Clear every flag for the cards that must stay on sale whatever the record says.
        if (c.flag == nullptr)
            for (const Case& other : cases)
                if (other.flag != nullptr) *other.flag = false;
        EXPECT_EQ(ShopCardReceiver::IsSoldOut(card, record()), c.flag != nullptr)
            << static_cast<int>(c.product) << " type " << static_cast<int>(c.type);
        // Restores the flags, or those cleared here would fail the next case's first check. The
        // pointers in the table were taken once before the loop, so this load has to refill the
        // same record object rather than replace it.
        player->DefaultUserDataLoad(false);
    }
}

TEST_F(ShopCardTest, SoldOutCardIsCoveredUnbuyableAndLastUntilTheDailyResetRestoresIt) {
    Build({MakeCard(ShopProductId::c_002_gooddealtoday),
           MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia)});
    ShopCardReceiver* today = cards[0];
    record().dr_goodgealtoday = false;
    ShopCardReceiver::InitAll();
    EXPECT_TRUE(today->Spt_AlreadyPurchaseToday->activeSelf());
    EXPECT_FALSE(today->Btn_PI_01_Buy->interactable);
    EXPECT_EQ(today->gameObject()->parent()->children().back(), today->gameObject()) << "last in its strip";
    // The child order checked above holds only within one strip. To compare cards of different
    // strips, the group is switched on and a frame is run before the world positions are read.
    shop.Group_Shop->SetActive(true);
    scene.Frame(0.025f);
    EXPECT_GT(today->transform().worldRect().x, cards[1]->transform().worldRect().x)
        << "after the diamond card on sale, though its strip comes first";
    EXPECT_EQ(today->Btn_SoldoutText->text, Text("UI_ETC_113"));

    // Plays the part of the daily reset by setting the flag by hand; the same view must then drop
    // its cover and become buyable again.
    record().dr_goodgealtoday = true;
    ShopCardReceiver::InitAll();
    EXPECT_FALSE(today->Spt_AlreadyPurchaseToday->activeSelf());
    EXPECT_TRUE(today->Btn_PI_01_Buy->interactable);
}

// Sets up one card that costs 300 diamonds and gives 500 souls, in an active shop window, as the
// shared starting point of the purchase tests.
class DiaPurchaseTest : public ShopTest {
  protected:
    DiaPurchaseTest() {
        ShopCard card =
            MakeCard(ShopProductId::ProductID_END, ShopCardType::Soul, PurchaseLimit::BuyableWithDia);
        card.puchase_dia_value = 300;
        card.Gift_Soul = 500;
        Build({card});
        shop.Group_Shop->SetActive(true);
        view = cards[0];
    }
    ShopCardReceiver* view = nullptr;
};

// Tests both sides of the price limit: 300 diamonds equal the price and open the question with two
// buttons, while 299 get the refusal with one.
TEST_F(DiaPurchaseTest, ExactDiamondsOpenTheConfirmAndOneFewerTheRefusal) {
    struct Case {
        int32_t dia;
        NoticeType expected;
    };
    for (const Case& c : {Case{300, NoticeType::TwoButton}, Case{299, NoticeType::OneButton}}) {
        record().dia = c.dia;
        view->Btn_PI_01_Buy->Click();
        ASSERT_TRUE(NoticeShown()) << c.dia;
        // The kind of notice is told by its cancel button, which shows only on the two-button
        // form.
        EXPECT_EQ(notice->CANCLE->gameObject()->activeSelf(), c.expected == NoticeType::TwoButton) << c.dia;
        EXPECT_EQ(record().dia, c.dia) << "nothing is paid before the confirm";
        if (c.expected == NoticeType::OneButton) {
            EXPECT_EQ(notice->Btn_Notice_Text->text, "Not enough " + Text("UI_DEFAULT_084") + ".");
        }
        // Answers the box before the next case. Whatever this yes does to the diamonds does not
        // carry over, because the loop sets them again first.
        notice->Notice_Yes();
    }
}

TEST_F(DiaPurchaseTest, ConfirmPaysDiamondsCreditsSoulsAtOnceAndMailsNothing) {
    record().dia = 1000;
    record().soul = 7;
    view->Btn_PI_01_Buy->Click();
    notice->YES->Click();
    // Gives a mail or sale log request time to go out, so that finding none below means something.
    RunFrames(3);
    EXPECT_EQ(record().dia, 700);
    EXPECT_EQ(record().soul, 507);
    EXPECT_TRUE(PushedMails().empty());
    EXPECT_TRUE(RequestsTo("PHP/SaleLog.php").empty());
    ASSERT_FALSE(popup->queue().empty());
    EXPECT_EQ(popup->queue().front().Line_02, Text("UI_DEFAULT_084") + " " + Text("UI_ETC_122"));
}

// The price is checked on the click and again on the yes. 300 diamonds open the confirm, but with
// 100 left at the yes nothing is paid or credited, no reward popup is queued, and a notice is
// showing.
TEST_F(DiaPurchaseTest, DiamondsSpentWhileTheConfirmStoodOpenAreCheckedAgain) {
    record().dia = 300;
    view->Btn_PI_01_Buy->Click();
    record().dia = 100;  // spent elsewhere before the player said yes
    notice->YES->Click();
    EXPECT_EQ(record().dia, 100);
    EXPECT_EQ(record().soul, 0);
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(popup->queue().empty());
}

}  // namespace
}  // namespace shoptest
