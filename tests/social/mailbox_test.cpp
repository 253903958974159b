/*
 * Exercises the mailbox from fetching the list to crediting a claimed mail. A fetch fills Mail and
 * the visible rows; a claim asks the server to remove the mail, credits its gift once that is
 * confirmed, and the list is then loaded again. MailboxTest delivers real mails through the
 * scene's server, while ScriptedMailboxTest replaces the client with a fake to fix the replies and
 * inspect what was sent. Both wait on the mailbox's busy flags and the screen cover before they
 * look at results.
 */
#include "social/mailbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/gift_action.h"
#include "tests/social/social_server_scene.h"

namespace socialtest {
namespace {

// The amount doubles as the mail's identity: tests give each mail a different n, so a total or a
// GiftAction shows which ones were taken.
MAIL DiaMail(int32_t n) {
    return MAIL::Make("Gift", MailType::Item, "a gift", "12/30/2026 10:00:00",
                      GiftAction::Make(GiftAction::kDia, n));
}

class MailboxTest : public SocialServerScene {
  protected:
    explicit MailboxTest(std::shared_ptr<platform::HttpClient> client = nullptr)
        : SocialServerScene(client) {}

    // Neither a list check nor a claim-all is in progress.
    bool Idle() const { return !mailbox->isMailCheck && !mailbox->PushAllMailReceive; }
    // Sends the mails to the player's server mailbox, then fetches the list.
    void Deliver(const std::vector<MAIL>& mails) {
        // Mails go out one at a time, each waiting for the cover to lift, so the server receives
        // them in the order of the vector.
        for (const MAIL& mail : mails) {
            mailbox->Connect_Mail(mail);
            ASSERT_TRUE(RunUntil([&] { return !CoverShown(); }));
        }
        Fetch();
    }
    // Waits for the flags as well as the cover. A reply that fails or cannot be read must also
    // bring the mailbox back to idle, or this wait fails.
    void Fetch() {
        mailbox->SERVER_MailCheck();
        ASSERT_TRUE(RunUntil([&] { return Idle() && !CoverShown(); }));
    }
    int FilledRows() const {
        int filled = 0;
        // A row's data is set only while it shows a mail, so this counts filled rows rather than
        // existing ones.
        for (const MailReceiver* row : mailbox->list) filled += row->data ? 1 : 0;
        return filled;
    }

    Mailbox* mailbox = Mailbox::Create(canvas);
};

TEST_F(MailboxTest, FetchFillsTheRowsInOrderAndEmptiesTheRest) {
    std::vector<MAIL> mails;
    for (int32_t n = 1; n <= 6; ++n) mails.push_back(DiaMail(n));
    Deliver(mails);
    ASSERT_EQ(mailbox->Mail, mails);
    EXPECT_EQ(FilledRows(), 6);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(mailbox->list[i]->data, mails[i]);
    // With six mails, the rows from index 6 on must have a dead button and show their empty panel.
    for (size_t i = 6; i < Mailbox::kRows; ++i) {
        EXPECT_FALSE(mailbox->list[i]->Btn_Get->interactable);
        EXPECT_TRUE(mailbox->list[i]->pivot_NullMailBoxData->activeSelf());
    }
    // The scroll area is sized by the filled rows, not by kRows.
    EXPECT_FLOAT_EQ(mailbox->Spt_Deco_Panel->contentSize().y, 6 * Mailbox::kRowHeight);
}

TEST_F(MailboxTest, SingleClaimCreditsOnceTheServerConfirmsAndSaves) {
    Deliver({DiaMail(40), DiaMail(2)});
    const int32_t saves = player->SaveRequestCount();
    mailbox->list[0]->ReceiveTicket();
    ASSERT_TRUE(RunUntil([&] { return !CoverShown() && Idle(); }));
    // Fatal on failure, because the lines below index the list.
    ASSERT_EQ(mailbox->Mail.size(), 1u);
    EXPECT_EQ(record().dia, 40);
    EXPECT_EQ(mailbox->Mail[0].GiftAction, "ACTION_DIA_2");
    EXPECT_GT(player->SaveRequestCount(), saves);
}

TEST_F(MailboxTest, ClaimingAMailTwiceCreditsItOnce) {
    Deliver({DiaMail(40)});
    MailReceiver* row = mailbox->list[0];
    row->ReceiveTicket();
    row->ReceiveTicket();  // before the list comes back: the server no longer holds the mail
    ASSERT_TRUE(RunUntil([&] { return !CoverShown() && Idle(); }));
    // Crediting both presses would give 80.
    EXPECT_EQ(record().dia, 40);
    EXPECT_TRUE(mailbox->Mail.empty());
    EXPECT_EQ(FilledRows(), 0);
}

// Twelve mails meet ten rows. The claim removes the first ten, and the mails worth 11 and 12 stay
// on the server and come back with the next list.
TEST_F(MailboxTest, ClaimAllTakesTheShownRowsOnly) {
    std::vector<MAIL> mails;
    for (int32_t n = 1; n <= 12; ++n) mails.push_back(DiaMail(n));
    Deliver(mails);
    EXPECT_EQ(FilledRows(), 10);
    mailbox->isCanAllMailRecieve = 0;
    mailbox->AllMail_Receive();
    ASSERT_TRUE(RunUntil([&] { return !CoverShown() && Idle(); }));
    EXPECT_EQ(record().dia, 55);  // 1 + 2 + ... + 10
    ASSERT_EQ(mailbox->Mail.size(), 2u);
    EXPECT_EQ(mailbox->Mail[0], mails[10]);
    EXPECT_EQ(mailbox->Mail[1], mails[11]);
}

TEST_F(MailboxTest, ClaimAllButtonWaitsThenFollowsTheMailCount) {
    // A frame lasts 0.025 seconds, so the five-second wait takes 200 frames.
    RunFrames(1);
    EXPECT_FALSE(mailbox->AllGetBtn->interactable);
    EXPECT_EQ(mailbox->AllGetBtnText->text, "5");  // 4.975 s left, shown rounded
    // After 41 frames 3.975 seconds are left, which rounds to 4.
    RunFrames(40);
    EXPECT_EQ(mailbox->AllGetBtnText->text, "4");
    // By now the wait has run out, but with no mail the button stays dead and shows its other
    // label. One delivered mail is enough to enable it.
    RunFrames(200);
    EXPECT_FALSE(mailbox->AllGetBtn->interactable);
    EXPECT_EQ(mailbox->AllGetBtnText->text, Text("UI_ETC_065"));
    Deliver({DiaMail(1)});
    RunFrames(1);
    EXPECT_TRUE(mailbox->AllGetBtn->interactable);
    EXPECT_EQ(mailbox->AllGetBtnText->text, Text("UI_DEFAULT_113"));
}

// Made before the scene, which takes the client.
struct ScriptedClient {
    std::shared_ptr<platform::FakeHttpClient> fake = std::make_shared<platform::FakeHttpClient>();
    // Worth 7 and 8 diamonds, so claiming both gives 15.
    std::vector<MAIL> listed = {DiaMail(7), DiaMail(8)};
};

class ScriptedMailboxTest : protected ScriptedClient, public MailboxTest {
  protected:
    // This is the default list. A test may script the same operation again, and the later reply
    // then takes over.
    ScriptedMailboxTest() : MailboxTest(fake) {
        fake->On({.field = "FTYPE", .value = "GetMailList"}).Reply(ListReply(listed));
    }
    // Builds the shape the mailbox reads: an object whose "mailbox" member is the array of mails.
    static std::string ListReply(const std::vector<MAIL>& mails) {
        platform::Json list = platform::Json::array();
        for (const MAIL& mail : mails) list.push_back(mail.ToJson());
        return platform::DumpJson(platform::Json{{"mailbox", list}});
    }
    // The pointers refer to entries in the fake's own request log, in sending order. Requests
    // without an FTYPE field are skipped.
    std::vector<const platform::FakeRequest*> Requests(const std::string& operation) const {
        std::vector<const platform::FakeRequest*> found;
        for (const platform::FakeRequest& request : fake->Requests()) {
            const std::string* type = request.Field("FTYPE");
            if (type != nullptr && *type == operation) found.push_back(&request);
        }
        return found;
    }
};

TEST_F(ScriptedMailboxTest, ClaimAllSendsEveryShownMailWithTheCountLast) {
    Fetch();
    fake->On({.field = "FTYPE", .value = "MailRemove"}).Reply("mail_pull_complete");
    mailbox->AllMail_Receive();
    // A finished claim-all puts its wait back to kClaimAllWait, so a value at or below it marks
    // the end.
    ASSERT_TRUE(RunUntil([&] { return mailbox->isCanAllMailRecieve <= Mailbox::kClaimAllWait; }));
    const auto removes = Requests("MailRemove");
    ASSERT_EQ(removes.size(), 1u);
    const std::vector<std::string> names = removes[0]->FieldNames();
    // Two mails give two fields each, and the count makes five. Only the end of the field list is
    // compared, so fields sent before them do not matter.
    const std::vector<std::string> tail(names.end() - 5, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"mailIndex_0", "savedata_0", "mailIndex_1", "savedata_1",
                                              "AddFieldCount"}));
    EXPECT_EQ(*removes[0]->Field("AddFieldCount"), "2");
    EXPECT_EQ(*removes[0]->Field("mailIndex_1"), listed[1].mailIndex);
    EXPECT_EQ(*removes[0]->Field("savedata_1"), listed[1].SaveInfo);
    EXPECT_EQ(record().dia, 15);
}

TEST_F(ScriptedMailboxTest, FailedClaimsCreditNothing) {
    Fetch();
    fake->On({.field = "FTYPE", .value = "MailRemove"}).Reply("mail_pull_fail");
    const int32_t saves = player->SaveRequestCount();
    mailbox->list[0]->ReceiveTicket();
    RunFrames(40);
    EXPECT_EQ(record().dia, 0);
    // One request comes from Fetch and one from the reload after the claim.
    EXPECT_EQ(Requests("GetMailList").size(), 2u);  // the single claim still reloads the list
    // A save is requested after the refused claim too, although no goods were added.
    EXPECT_GT(player->SaveRequestCount(), saves);

    mailbox->AllMail_Receive();
    RunFrames(40);
    EXPECT_EQ(record().dia, 0);
    // The claim-all ended: its button counts down its wait again.
    EXPECT_EQ(mailbox->AllGetBtnText->text, "4");
}

TEST_F(ScriptedMailboxTest, ClaimAllLabelsTheWaitByLanguage) {
    Fetch();
    // The reply is held back, so the claim stays open and its label can be read. The ten seconds
    // run for each language exceed the button's five-second wait, so the label must not fall back
    // to a countdown.
    fake->On({.field = "FTYPE", .value = "MailRemove"}).Hold();
    for (const auto& [language, label] :
         {std::pair{"EN", "Getting..."}, {"KR", "받는중..."}, {"JP", "受け取り中..."}}) {
        Localization::SetLanguage(language);
        mailbox->AllMail_Receive();
        RunFrames(40 * 10);
        EXPECT_EQ(mailbox->AllGetBtnText->text, label) << language;
        EXPECT_FALSE(mailbox->AllGetBtn->interactable);
    }
}

TEST_F(ScriptedMailboxTest, ListRepliesThatHoldNoListKeepTheRows) {
    Fetch();
    const std::vector<MAIL> shown = mailbox->Mail;
    // In order: JSON without an object, a "mailbox" that is no array, text that is no JSON, and an
    // array whose entry has a wrongly typed field. None may clear or partly replace the rows.
    for (const char* reply : {"null", "{\"mailbox\": 3}", "not json", "{\"mailbox\": [{\"type\": 7}]}"}) {
        SCOPED_TRACE(reply);
        fake->On({.field = "FTYPE", .value = "GetMailList"}).Reply(reply);
        Fetch();
        EXPECT_EQ(mailbox->Mail, shown);
        EXPECT_EQ(FilledRows(), 2);
    }
    // A failed connection is treated like an unreadable reply: the old list stays.
    fake->On({.field = "FTYPE", .value = "GetMailList"}).Fail("no route");
    Fetch();
    EXPECT_EQ(mailbox->Mail, shown);
    // The server's word for a box with nothing left: the claimed rows must go.
    fake->On({.field = "FTYPE", .value = "GetMailList"}).Reply("empty");
    Fetch();
    EXPECT_TRUE(mailbox->Mail.empty());
    EXPECT_EQ(FilledRows(), 0);
}

TEST_F(ScriptedMailboxTest, FirstPurchaseCheckResendsOnlyWithoutTheItemMail) {
    int resends = 0;
    // The callback holds a reference to a local variable, so it must not run after this test body
    // ends.
    mailbox->links.pushFirstMail = [&] { ++resends; };
    mailbox->FirstPurchaseItemMailCheck();
    RunFrames(10);
    // The default list holds only diamond mails, so the first purchase item counts as missing and
    // the push is made once.
    EXPECT_EQ(resends, 1);
    MAIL item =
        MAIL::Make("Bonus", MailType::Item, "first purchase", "12/30/2026 10:00:00", "ACTION_EQUIP_13");
    fake->On({.field = "FTYPE", .value = "GetMailList"}).Reply(ListReply({item}));
    mailbox->FirstPurchaseItemMailCheck();
    RunFrames(10);
    // The list now contains the ACTION_EQUIP_13 mail, so the count must stay at 1.
    EXPECT_EQ(resends, 1);
}

}  // namespace
}  // namespace socialtest
