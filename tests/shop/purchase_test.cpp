// Store purchases and their delivery: one mail per gift, the first-purchase bonus once (and again
// only when its item mail left the mailbox unclaimed), each product's sale flag, and the purchases
// that must not be delivered yet.

#include <gtest/gtest.h>

#include "engine/log.h"
#include "server/net_const.h"
#include "server/user_data_forms.h"
#include "shell/game_util_text.h"
#include "shop/purchase_reward.h"
#include "shop/shop_products.h"
#include "social/mailbox.h"
#include "state/backup_ring.h"
#include "tests/shop/shop_test_scene.h"

namespace shoptest {
namespace {

// Follows a store purchase from the buy call through mail delivery to the answer given to the
// store. The fake HTTP server decides whether mails and saves succeed, and the tests read the
// pushed mails, the player record and the store's answers. A purchase is answered Complete once
// its gift mails are confirmed; until then it stays Pending and the store reports it again when
// initialised. Tests about gifts alone clear the first-purchase flag and mark the bonus item as
// owned, since either state left open would add bonus mails to the list.
class PurchaseTest : public ShopTest {
  protected:
    // Reduces the pushed mails to their action texts in sending order. Repeated deliveries appear
    // again here, because this lists what was sent and not what the server kept.
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const MAIL& mail : PushedMails()) actions.push_back(mail.GiftAction);
        return actions;
    }
};

TEST_F(PurchaseTest, FirstPurchaseSendsItsMailThenTheBonusOnceAndStoresABackup) {
    ShopCard card = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia);
    card.Gift_Dia = 120;
    Build({card});
    // Lists the bonus item mail as still unclaimed. The first purchase sends the bonus regardless,
    // because its flag is still set; the second finds the flag cleared and this mail present, and
    // so sends none.
    http->On({.field = "FTYPE", .value = "GetMailList"})
        .Reply(R"({"mailbox":[{"mailIndex":"1_Purchase_2","mailName":"n","type":1,"mailMassage":"m",)"
               R"("dateTime":"d","GiftAction":"ACTION_EQUIP_13","SaveInfo":"s"}]})");

    BuyFromStore("c_008_120dia");
    EXPECT_EQ(Actions(), (std::vector<std::string>{"ACTION_DIA_120", "ACTION_EQUIP_13", "ACTION_DIA_100",
                                                   "ACTION_POTION_50"}));
    EXPECT_FALSE(record().one_firstPurchase);
    const MAIL first = PushedMails()[0];
    EXPECT_EQ(first.mailName, GameUtil::PrefixText(Text("UI_DEFAULT_084")));
    EXPECT_EQ(first.mailMassage, Text("UI_ETC_124") + " " + GameUtil::DiaText(120));
    EXPECT_EQ(first.type, MailType::Item);
    EXPECT_EQ(first.dateTime, clock->OffsetTimeText());
    EXPECT_EQ(PushedMails()[1].mailMassage, Text("UI_ETC_029") + " " + Text("EQUIP_017"));
    EXPECT_EQ(BackupRing::Count(player->UserID()), 1);
    EXPECT_EQ(store->Answers().back().answer, platform::PurchaseAnswer::Complete);
    ASSERT_FALSE(record().Log.empty());
    EXPECT_EQ(record().Log.back(),
              "[" + clock->OffsetTimeText() + "]ProcessPurchase: PASS. Product:c_008_120dia");

    // The bonus item mail still waits in the mailbox: the second purchase sends only its own mail.
    BuyFromStore("c_008_120dia");
    // Four mails from the first purchase, one gift and three bonus mails, plus the single gift
    // mail of the second.
    EXPECT_EQ(Actions().size(), 5u);
    EXPECT_EQ(Actions().back(), "ACTION_DIA_120");
}

TEST_F(PurchaseTest, BonusGoesOutAgainOnlyWhenItsItemMailLeftTheMailboxUnowned) {
    // The flag is cleared and the item is not owned, so the mailbox decides: the item mail is not
    // there, and all three bonus mails are sent again, not just the item.
    ShopCard card = MakeCard(ShopProductId::c_009_650dia, ShopCardType::Dia);
    card.Gift_Dia = 650;
    Build({card});
    record().one_firstPurchase = false;  // the bonus went out before; its mail has gone
    BuyFromStore("c_009_650dia");
    EXPECT_EQ(Actions(), (std::vector<std::string>{"ACTION_DIA_650", "ACTION_EQUIP_13", "ACTION_DIA_100",
                                                   "ACTION_POTION_50"}));

    record().EquipArray[IAP::kFirstPurchaseItemRow] = 1;  // claimed and owned: no more checks
    // Mails, saves and mailbox fetches go through the same script, so counting its requests is
    // enough to reveal an extra fetch.
    const size_t mailListsAsked = RequestsTo("PHP/" + NetConst::settings.procedure_script + ".php").size();
    BuyFromStore("c_009_650dia");
    EXPECT_EQ(Actions().size(), 5u);
    EXPECT_EQ(RequestsTo("PHP/" + NetConst::settings.procedure_script + ".php").size(), mailListsAsked + 2)
        << "the mail and the save, no mailbox fetch";
}

TEST_F(PurchaseTest, EveryGiftBecomesOneMailInOrderAndUnmatchedRowsAreSkipped) {
    ShopCard card = MakeCard(ShopProductId::c_001_gooddealpackage);
    card.Gift_Dia = 100;
    card.Gift_Soul = 200;
    card.Gift_Potion = 5;
    // The null entry stands between two valid rows to show that skipping it neither ends the list
    // nor leaves a gap: the equipment mails for rows 3 and 17 follow each other.
    card.GiftsList = {items->equip_list[3], nullptr, items->equip_list[17]};
    Build({card});
    // With the flag cleared and the bonus item owned, no bonus mail can join the five expected
    // ones.
    record().one_firstPurchase = false;
    record().EquipArray[IAP::kFirstPurchaseItemRow] = 1;
    BuyFromStore("c_001_gooddealpackage");
    EXPECT_EQ(Actions(), (std::vector<std::string>{"ACTION_DIA_100", "ACTION_SOUL_200", "ACTION_POTION_5",
                                                   "ACTION_EQUIP_3", "ACTION_EQUIP_17"}));
    EXPECT_EQ(PushedMails()[3].mailMassage,
              Text("UI_ETC_124") + " " + Text(items->equip_list[3]->LocalizationTextKey.c_str()));
    EXPECT_EQ(record().soul, 0) << "store souls come by mail";
    EXPECT_FALSE(record().one_gooddealpackage);
    EXPECT_EQ(popup->queue().front().Line_02, Text("UI_ETC_121"));
}

TEST_F(PurchaseTest, DeliveryClearsTheProductsFlag) {
    std::vector<ShopCard> rows;
    // One card for each product number from 0 up, since a purchase without a card would stay
    // pending and its flag would never be cleared.
    for (int32_t i = 0; i < ShopProducts::kProductCount; ++i)
        rows.push_back(MakeCard(static_cast<ShopProductId>(i)));
    Build(rows);
    for (int32_t i = 0; i < ShopProducts::kProductCount; ++i) {
        const auto product = static_cast<ShopProductId>(i);
        // Starts each product from a fresh record, so flags cleared by an earlier round cannot
        // hide a wrong write in this one.
        player->DefaultUserDataLoad(false);
        record().dr_dailyRebirthCount = 15;
        BuyFromStore(ShopProducts::Name(product));
        bool* flag = ShopProducts::SaleFlag(record(), product);
        // Some products may have no sale flag, so null is accepted. A cleared flag is set back to
        // true so that the loop below can demand true from each product, this one included.
        if (flag != nullptr) {
            EXPECT_FALSE(*flag) << ShopProducts::Name(product);
            *flag = true;
        }
        // Only the command package touches this count, taking it from 15 to 30; with any other
        // product it has to stay at 15.
        EXPECT_EQ(record().dr_dailyRebirthCount, product == ShopProductId::c_014_commandpackage ? 30 : 15)
            << ShopProducts::Name(product);
        // No other product's flag moved.
        for (int32_t j = 0; j < ShopProducts::kProductCount; ++j) {
            const auto other = static_cast<ShopProductId>(j);
            if (bool* otherFlag = ShopProducts::SaleFlag(record(), other)) {
                EXPECT_TRUE(*otherFlag)
                    << ShopProducts::Name(product) << " moved " << ShopProducts::Name(other);
            }
        }
    }
}

TEST_F(PurchaseTest, PurchasesThatCannotBeDeliveredNowStayPendingAndChangeNothing) {
    ShopCard card = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia);
    card.Gift_Dia = 120;
    Build({card});
    enum class Why { PendingSwitch, NoCard, LoginScreen };
    struct Case {
        Why why;
        const char* product;
    };
    // The second product is valid in the store but was given no card by the build above, so there
    // is nothing to read its gifts from.
    const Case cases[] = {{Why::PendingSwitch, "c_008_120dia"},
                          {Why::NoCard, "c_010_1440dia"},
                          {Why::LoginScreen, "c_008_120dia"}};
    for (const Case& c : cases) {
        // Both switches are written in every round, which turns off the previous round's obstacle
        // and leaves one reason at a time.
        shop.iap->isPendingTest = c.why == Why::PendingSwitch;
        init->FirstLoginScreen->SetActive(c.why == Why::LoginScreen);
        BuyFromStore(c.product);
        const int why = static_cast<int>(c.why);
        EXPECT_EQ(store->Answers().back().answer, platform::PurchaseAnswer::Pending) << why;
        EXPECT_TRUE(PushedMails().empty()) << why;
        EXPECT_TRUE(record().one_firstPurchase) << why;
        EXPECT_TRUE(record().Log.empty()) << why;
    }
    // No round finishes its purchase, so the three pile up in the store.
    EXPECT_EQ(store->Unfinished(), 3u);
}

TEST_F(PurchaseTest, PurchaseLeftPendingOnTheLoginScreenIsDeliveredOnceTheGameIsEntered) {
    ShopCard card = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia);
    card.Gift_Dia = 120;
    Build({card});
    init->FirstLoginScreen->SetActive(true);
    BuyFromStore("c_008_120dia");
    // Initialising the store again makes it report its unfinished purchases, so the game now knows
    // this one from two reports and must still deliver it once.
    store->Initialize({}, shop.iap);  // reported twice while the title shows
    RunFrames(3);
    EXPECT_TRUE(PushedMails().empty());
    // Holding the mail answers keeps the delivery in flight, which is the window in which a
    // further report could send the mails twice.
    http->On({.field = "FTYPE", .value = "MailPush"}).Hold();
    // Leaving the title is the only trigger here; the store reports nothing new before the mails
    // go out.
    init->FirstLoginScreen->SetActive(false);
    RunFrames(3);
    const std::vector<std::string> once{"ACTION_DIA_120", "ACTION_EQUIP_13", "ACTION_DIA_100", "ACTION_POTION_50"};
    EXPECT_EQ(Actions(), once) << "the game delivers it by itself";
    store->Initialize({}, shop.iap);  // and again while its mail is out
    RunFrames(3);
    EXPECT_EQ(Actions(), once);
    // All four mails have been sent, but no answer has come back, so the purchase must not be
    // finished yet.
    EXPECT_EQ(store->Unfinished(), 1u);

    // The new rule covers later pushes, while the release answers those already held; after that
    // the purchase completes without sending anything again.
    http->On({.field = "FTYPE", .value = "MailPush"}).Reply("mail_push_complete");
    http->Release({.ok = true, .status = 200, .body = "mail_push_complete"});
    RunFrames(3);
    EXPECT_EQ(store->Unfinished(), 0u);
    EXPECT_EQ(Actions(), once);
}

TEST_F(PurchaseTest, GuestsNeverReachTheStoreAndUnknownIdsFailWithAMessage) {
    Build({MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia)});
    // Guests are stopped before the store is asked, so no confirmation is waiting and only the
    // notice shows.
    init->loginType = "Guest";
    shop.iap->BuyProduct("c_008_120dia");
    EXPECT_FALSE(store->AwaitingConfirm());
    EXPECT_EQ(notice->Btn_Notice_Text->text, Text("UI_NOTICE_002"));

    init->loginType = "Google";
    engine::LogCapture log;
    shop.iap->BuyProduct("c_099_nothing");
    EXPECT_FALSE(store->AwaitingConfirm());
    EXPECT_TRUE(notice->Btn_Notice_Text->text.starts_with("Purchase failed\n"));
    EXPECT_TRUE(log.Contains("BuyProductID: FAIL. Exception during purchase."));

    // A known product that the store marks unavailable takes another path than an unknown id: it
    // is refused with its own log line. The capture opened above covers both cases.
    store->SetAvailable("c_008_120dia", false);
    shop.iap->BuyProduct("c_008_120dia");
    EXPECT_FALSE(store->AwaitingConfirm());
    EXPECT_TRUE(log.Contains("either is not found or is not available"));
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

TEST_F(PurchaseTest, PurchaseCompletesOnlyOnceTheServerHasEveryMailAndIsDeliveredAgainOtherwise) {
    ShopCard card = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia);
    card.Gift_Dia = 120;
    card.Gift_Potion = 3;
    Build({card});
    record().one_firstPurchase = false;
    record().EquipArray[IAP::kFirstPurchaseItemRow] = 1;
    // Only the first push fails, so of the two gift mails one is lost and the other gets through.
    // That single loss is enough to keep the whole purchase pending.
    http->On({.field = "FTYPE", .value = "MailPush"}).Fail("connection reset").Times(1);
    BuyFromStore("c_008_120dia");
    EXPECT_EQ(store->Unfinished(), 1u);
    EXPECT_EQ(store->Answers().back().answer, platform::PurchaseAnswer::Pending);

    store->Initialize({}, shop.iap);  // the store's next start reports it again
    RunFrames(3);
    EXPECT_EQ(store->Unfinished(), 0u);
    EXPECT_EQ(store->Answers().back().answer, platform::PurchaseAnswer::Complete);
    const std::vector<MAIL> mails = PushedMails();
    // Two gifts delivered twice make four pushes: entries 0 and 1 are the first delivery, 2 and 3
    // the second. Both gifts are sent again, including the one that had succeeded.
    ASSERT_EQ(mails.size(), 4u);
    // The second delivery carries the same ids, so the server keeps one of each.
    EXPECT_EQ(mails[0].mailIndex, mails[2].mailIndex);
    EXPECT_EQ(mails[1].mailIndex, mails[3].mailIndex);
    EXPECT_NE(mails[0].mailIndex, mails[1].mailIndex);
    // The mail id must not contain the receipt as readable text.
    EXPECT_EQ(mails[0].mailIndex.find(store->Answers().back().receipt), std::string::npos);
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

// Only the server's word that the mail is in the box delivers it, or the mailbox listing the mail
// whose answer was lost; a refusal (the box already holds a mail of that id, a state word, an empty
// 200) leaves the purchase to be reported again.
TEST_F(PurchaseTest, APurchaseIsCompleteOnlyWhenEveryMailGotTheConfirmingWord) {
    ShopCard card = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia);
    card.Gift_Dia = 120;
    Build({card});
    record().one_firstPurchase = false;
    record().EquipArray[IAP::kFirstPurchaseItemRow] = 1;
    // The last reply is the confirming word with a trailing space, so the comparison has to be
    // exact and not a prefix match.
    for (const char* reply : {"mail refused: the mail is already in the box", "", "SERVERFIX_later",
                              "mail_push_complete "}) {
        SCOPED_TRACE(reply);
        http->On({.field = "FTYPE", .value = "MailPush"}).Reply(reply);
        BuyFromStore("c_008_120dia");
        EXPECT_EQ(store->Answers().back().answer, platform::PurchaseAnswer::Pending);
        EXPECT_EQ(store->Unfinished(), 1u);

        // Finishing the purchase here brings the unfinished count back to 0, which the check for 1
        // in the next round depends on.
        http->On({.field = "FTYPE", .value = "MailPush"}).Reply("mail_push_complete");
        store->Initialize({}, shop.iap);  // the store's next start reports it again
        RunFrames(3);
        EXPECT_EQ(store->Unfinished(), 0u);
        EXPECT_EQ(store->Answers().back().answer, platform::PurchaseAnswer::Complete);
    }

    // The mail went in but its answer was lost: the mailbox list shows it there.
    http->On({.field = "FTYPE", .value = "MailPush"}).Fail("connection reset");
    BuyFromStore("c_008_120dia");
    EXPECT_EQ(store->Unfinished(), 1u);
    // The id is computed from the receipt and the gift's position, 0 for the only gift, so the
    // test can predict it without reading the pushed mail.
    const std::string id = PurchaseReward::StoreMailId(store->Answers().back().receipt, 0);
    // An unrelated mail is listed first and must leave the purchase open; only the matching id
    // closes it. Pushes still fail throughout, so the completion can come only from the list.
    for (const std::string& listed : {std::string("another_Purchase_0"), id}) {
        SCOPED_TRACE(listed);
        http->On({.field = "FTYPE", .value = "GetMailList"})
            .Reply(R"({"mailbox":[{"mailIndex":")" + listed +
                   R"(","mailName":"n","type":1,"mailMassage":"m","dateTime":"d","GiftAction":"ACTION_DIA_120",)"
                   R"("SaveInfo":"s"}]})");
        Mailbox::Instance()->SERVER_MailCheck();
        RunFrames(3);
        EXPECT_EQ(store->Unfinished(), listed == id ? 0u : 1u);
    }
    EXPECT_EQ(store->Answers().back().answer, platform::PurchaseAnswer::Complete);
}

// The bonus mails wait for the server to confirm the save that clears the flag: a run that ends while
// that save is out never gave the bonus, and a run that ends after it can never give it again.
TEST_F(PurchaseTest, TheFirstPurchaseFlagIsSavedBeforeItsBonusMailsAndRestoredWhenThatSaveFails) {
    ShopCard card = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia);
    card.Gift_Dia = 120;
    Build({card});
    // The gift mail does not depend on the save and goes out at once, while the bonus mails wait
    // behind the held answer.
    http->On({.field = "FTYPE", .value = "SAVE"}).Hold();
    BuyFromStore("c_008_120dia");
    EXPECT_EQ(Actions(), (std::vector<std::string>{"ACTION_DIA_120"})) << "no bonus before the save";
    // The flag is already cleared in memory while the save is out, since the save has to carry the
    // cleared value.
    EXPECT_FALSE(record().one_firstPurchase);

    http->On({.field = "FTYPE", .value = "SAVE"}).Reply("NewUserDataSave");
    http->Release({.ok = true, .status = 200, .body = "NewUserDataSave"});
    RunFrames(6);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"ACTION_DIA_120", "ACTION_EQUIP_13", "ACTION_DIA_100",
                                                   "ACTION_POTION_50"}));
    // The last save before the first bonus mail carries the cleared flag.
    bool lastSaveCleared = false;
    // Walks the requests in sending order, remembering the flag of the latest save, and judges it
    // at the first bonus item mail. Later saves cannot affect the result because the loop stops
    // there; that such a mail exists was checked above.
    for (const platform::FakeRequest& request : http->Requests()) {
        const std::string* type = request.Field("FTYPE");
        if (type != nullptr && *type == "SAVE") {
            const auto envelope = UserDataForms::ParseSaveJson(*request.Field("USERDATA"));
            ASSERT_TRUE(envelope.Ok()) << envelope.Error();
            lastSaveCleared = !envelope.Value().data.one_firstPurchase;
        } else if (type != nullptr && *type == "MailPush" &&
                   request.Field("mail")->find("ACTION_EQUIP_13") != std::string::npos) {
            EXPECT_TRUE(lastSaveCleared);
            break;
        }
    }
    EXPECT_FALSE(record().one_firstPurchase);
}

TEST_F(PurchaseTest, AFailedSaveOfTheClearedFlagSendsNoBonusAndKeepsItDue) {
    ShopCard card = MakeCard(ShopProductId::c_008_120dia, ShopCardType::Dia);
    card.Gift_Dia = 120;
    Build({card});
    // No save can succeed, so the cleared flag never reaches the server. It is set back to true in
    // memory, which leaves the bonus due for a later purchase, while the gift mail is still sent.
    http->On({.field = "FTYPE", .value = "SAVE"}).Fail("connection reset");
    BuyFromStore("c_008_120dia");
    RunFrames(6);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"ACTION_DIA_120"}));
    EXPECT_TRUE(record().one_firstPurchase);
}

}  // namespace
}  // namespace shoptest
