// The sales and text logs of a store purchase: the form fields in order, the net price, the guest
// fields, the test server, and no receipt in any log line.

#include <gtest/gtest.h>

#include "engine/log.h"
#include "server/net_const.h"
#include "server/sales_data.h"
#include "server/toast_manger.h"
#include "tests/shop/shop_test_scene.h"

namespace shoptest {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Checks the two logs written for a store purchase, first as forms built from a given context and
// then as requests sent by a real purchase in the test scene. Forms are flattened into name and
// value pairs in their original order, so comparing them also catches a field that moved. The
// forms read the allowed key from global settings, which each form test therefore sets before
// building. The purchase tests add what the forms alone cannot show: which server type sends which
// log, and that the receipt stays out of the local log lines.
Fields Of(const platform::Form& form) {
    Fields fields;
    for (const platform::FormField& field : form) fields.emplace_back(field.name, field.value);
    return fields;
}

// The tax is a tenth on top of the net price, so 12100 gives 11000. Fractions are cut and not
// rounded: 119000 / 1.1 is 108181.8 and gives 108181. The largest price shows the float step: the
// exact result would be about 1952257861, but floats of that size lie 128 apart, which yields
// 1952257920. Computing in double would change that value.
TEST(SalesDataTest, NetPriceDropsTheTaxTenthInSinglePrecision) {
    const std::pair<int32_t, int32_t> cases[] = {{12100, 11000}, {1000, 909},      {0, 0},
                                                 {11, 10},       {119000, 108181}, {2147483647, 1952257920}};
    for (const auto& [price, net] : cases) EXPECT_EQ(SalesData::NetPrice(price), net) << price;
}

// Valid indexes run from 0 to 13; the values just outside, -1 and 14, must give 0 and not read
// past the table.
TEST(SalesDataTest, GuestPriceTableCoversTheProductsAndNothingElse) {
    EXPECT_EQ(ToastManger::GuestPrice(0), 1200);
    EXPECT_EQ(ToastManger::GuestPrice(12), 119000);
    EXPECT_EQ(ToastManger::GuestPrice(13), 12000);
    EXPECT_EQ(ToastManger::GuestPrice(14), 0);
    EXPECT_EQ(ToastManger::GuestPrice(-1), 0);
}

TEST(SalesLogFormTest, FieldsInOrderForEachLoginKind) {
    ShopCard card;
    card.objectName = "card_8";
    card.productID = ShopProductId::c_010_1440dia;
    // Chosen so that the net price is a whole 11000, which makes it easy to tell from the gross
    // price in the expected fields.
    card.PackageSalesPrice = 12100;
    NetConst::settings.allowedkey = "SALESKEYABC";
    ToastManger::Context context{.serverType = ServerType::Live,
                                 .bundleCode = 100,
                                 .projectVersion = "0.1.44",
                                 .loginType = "Google",
                                 .userId = "player-1",
                                 .userAesId = "aes-1",
                                 .dateTime = "12/30/2026 09:00:00"};
    const std::string json = R"({"SalesDateTime":"12/30/2026 09:00:00","SalesTotal":1,)";
    const Fields head = {{"allowedkey", "SALESKEYABC"}, {"projectVersion", "0.1.44"}, {"servertype", "Live"}};
    // The doubled closing bracket is part of the expected text and has to match exactly.
    const std::string dbLog = "[player-1][card_8][12/30/2026 09:00:00][rcpt]]";
    struct Case {
        const char* login;
        Fields tail;
    };
    // Google and Apple fill their own pair of fields and leave the other at zero. A guest purchase
    // reports zero in all of these totals and instead appends two editor fields, whose 12000 is
    // neither the card's price of 12100 nor its net 11000.
    const Case cases[] = {
        {"Google",
         {{"SaleLogData",
           json + R"("Google_Sales":11000,"Google_Amount":1,"Apple_Sales":0,"Apple_Amount":0})"},
          {"SalesDateTime", "12/30/2026 09:00:00"},
          {"TotalSales", "11000"},
          {"TotalSales Count", "1"},
          {"Google Purchase Count", "1"},
          {"Google Purchase Total", "11000"},
          {"Apple Purchase Count", "0"},
          {"Apple Purchase Total", "0"},
          {"SALESDBLOG", dbLog}}},
        {"Apple",
         {{"SaleLogData",
           json + R"("Google_Sales":0,"Google_Amount":0,"Apple_Sales":11000,"Apple_Amount":1})"},
          {"SalesDateTime", "12/30/2026 09:00:00"},
          {"TotalSales", "11000"},
          {"TotalSales Count", "1"},
          {"Google Purchase Count", "0"},
          {"Google Purchase Total", "0"},
          {"Apple Purchase Count", "1"},
          {"Apple Purchase Total", "11000"},
          {"SALESDBLOG", dbLog}}},
        {"Guest",
         {{"SaleLogData", json + R"("Google_Sales":0,"Google_Amount":0,"Apple_Sales":0,"Apple_Amount":0})"},
          {"SalesDateTime", "12/30/2026 09:00:00"},
          {"TotalSales", "0"},
          {"TotalSales Count", "0"},
          {"Google Purchase Count", "0"},
          {"Google Purchase Total", "0"},
          {"Apple Purchase Count", "0"},
          {"Apple Purchase Total", "0"},
          {"SALESDBLOG", dbLog},
          {"EditorValue", "1"},
          {"EditorTotal", "12000"}}},
    };
    for (const Case& c : cases) {
        // Only the login kind changes between rounds, so any difference in the form comes from it.
        context.loginType = c.login;
        Fields expected = head;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Of(ToastManger::SalesLogForm(card, "rcpt", context)), expected) << c.login;
    }
}

TEST(ToastLogFormTest, FieldsInOrderWithTheBracketedBody) {
    NetConst::settings.allowedkey = "SALESKEYABC";
    ToastManger::Context context;
    context.bundleCode = 101;
    context.projectVersion = "0.1.44";
    context.userAesId = "aes-1";
    // The brackets nest: the version and the user id share an outer pair, and the text follows in
    // a pair of its own. The title appears both as the first line of the body and as the log type.
    EXPECT_EQ(Of(ToastManger::ToastLogForm("Purchase Product", "text", context)),
              (Fields{{"allowedkey", "SALESKEYABC"},
                      {"projectVersion", "0.1.44"},
                      {"body", "Purchase Product\n[[BundleVer : 101]\n[UserID : aes-1]]\n[text]"},
                      {"logType", "Purchase Product"}}));
}

// Sells one diamond card priced at 1000, with the bonus already settled so that each purchase
// sends just its gift.
class SalesLogTest : public ShopTest {
  protected:
    SalesLogTest() {
        ShopCard card = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia);
        card.Gift_Dia = 120;
        card.PackageSalesPrice = 1000;
        Build({card});
        record().one_firstPurchase = false;
        record().EquipArray[IAP::kFirstPurchaseItemRow] = 1;
    }
};

TEST_F(SalesLogTest, StorePurchasePostsTheSalesLogWithTheNetPriceAndNoLogLineShowsTheReceipt) {
    // The text log is not sent for the test server, so the live type is needed to see both
    // requests.
    init->serverType = ServerType::Live;
    engine::LogCapture log;
    // Lowered so that debug lines are checked for the receipt too, then put back because the level
    // is shared by the whole program.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    BuyFromStore("c_008_120dia");
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    const std::string receipt = store->Answers().back().receipt;
    // An empty receipt would be found in every string, so the searches below would prove nothing.
    ASSERT_FALSE(receipt.empty());
    const auto sales = RequestsTo("PHP/SaleLog.php");
    ASSERT_EQ(sales.size(), 1u);
    // The card's 1000 without its tax is 909.09, cut to 909.
    EXPECT_EQ(*sales[0]->Field("TotalSales"), "909");
    EXPECT_EQ(*sales[0]->Field("servertype"), "Live");
    EXPECT_NE(sales[0]->Field("SALESDBLOG")->find(receipt), std::string::npos)
        << "the server keeps the receipt";
    const auto texts = RequestsTo("PHP/ToastLogSend.php");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(*texts[0]->Field("logType"), "Purchase Product");
    EXPECT_EQ(*texts[0]->Field("body"),
              "Purchase Product\n[[BundleVer : 100]\n[UserID : aes-player-1]]\n[" + receipt + "]");
    // The log line must still exist with the placeholder in it, so the scan below cannot pass
    // merely because nothing was logged.
    EXPECT_TRUE(log.Contains(std::string(ToastManger::kReceiptWithheld)));
    for (const engine::LogCapture::Entry& entry : log.Entries())
        EXPECT_EQ(entry.message.find(receipt), std::string::npos) << entry.message;
}

// Leaves the scene's server type unchanged, which the sales form then reports as Test.
TEST_F(SalesLogTest, TestServerGetsTheSalesLogButNoTextLog) {
    BuyFromStore("c_008_120dia");
    ASSERT_EQ(RequestsTo("PHP/SaleLog.php").size(), 1u);
    EXPECT_EQ(*RequestsTo("PHP/SaleLog.php")[0]->Field("servertype"), "Test");
    EXPECT_TRUE(RequestsTo("PHP/ToastLogSend.php").empty());
}

}  // namespace
}  // namespace shoptest
