// The duplicate login check: its one post, how each answer is read, and a second device signing in
// with the same account on the local server.

#include "server/duple_session_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/net_const.h"
#include "tests/server/link_scene.h"

namespace linktest {
namespace {

// What the player sees once a check has its answer.
struct Seen {
    bool otherDeviceBox;
    bool paused;
};

Seen SeenIn(const LinkScene& s) {
    // An open box alone is not enough, since other notices use the same group; its text must be
    // the one for a login elsewhere.
    const bool box = s.notice->Group_Notice->activeSelf() &&
                     s.notice->Btn_Notice_Text->text == std::string(NetConst::TextKey_OtherDeviceLogin);
    return {box, s.combatPaused()};
}

// Runs the check to its end.
void RunCheck(LinkScene& s) {
    DupleSessionCheck* check = DupleSessionCheck::Instance();
    ASSERT_NE(check, nullptr) << "the link brings the check into the scene";
    bool done = false;
    // The check and the flag are passed as arguments rather than captured. A coroutine keeps its
    // parameters in its own frame, while captures live in the lambda object, a temporary that is
    // gone before the routine finishes.
    check->StartSequence([](DupleSessionCheck* c, bool* finished) -> engine::Sequence {
        co_await c->CheckRoutine();
        *finished = true;
    }(check, &done));
    ASSERT_TRUE(s.RunUntil([&done] { return done; }));
}

class ScriptedDupleSessionCheck : public testing::Test {
  protected:
    // Declared before the scene, which is built from it. Sharing ownership lets a test script
    // replies and read requests while the scene's link uses the same client.
    std::shared_ptr<platform::FakeHttpClient> fake = std::make_shared<platform::FakeHttpClient>();
    LinkScene s{fake};
};

TEST_F(ScriptedDupleSessionCheck, PostsTheKeyAndTheDeviceAloneToItsPath) {
    fake->On({}).Reply("CreateNewSession");
    RunCheck(s);
    // Exactly one request in total, so opening the link in the scene's constructor must not have
    // posted anything either.
    ASSERT_EQ(fake->Requests().size(), 1u);
    const platform::FakeRequest& sent = fake->Requests()[0];
    EXPECT_EQ(sent.url, "http://fake.invalid/PHP/DupleConnectCheck.php");
    // Comparing the whole list makes an additional field or a changed order fail too.
    EXPECT_EQ(sent.FieldNames(), (std::vector<std::string>{"allowedkey", "AES_UserID", "DeviceID"}));
    EXPECT_EQ(*sent.Field("allowedkey"), TestSettings().allowedkey);
    // This id and the device below are the ones LinkScene gives its player.
    EXPECT_EQ(*sent.Field("AES_UserID"), "aes-player-1");
    EXPECT_EQ(*sent.Field("DeviceID"), "device-7");
}

TEST(DupleSessionCheckReply, OnlyAnExpiredSessionWithoutAFineWordShowsTheBox) {
    struct Case {
        const char* reply;
        bool expired;
    };
    // A reply counts as expired if it contains SessionExpire, even inside markup, and none of the
    // fine words. Their order does not matter: a fine word before or after SessionExpire cancels
    // it. Case matters, and an empty or unfamiliar reply is not an expiry.
    for (const Case& c : {Case{"CreateNewSession", false}, Case{"SessionRefresh", false},
                          Case{"EmptySessionRefresh", false}, Case{"SessionExpire", true},
                          Case{"<b>SessionExpire</b>", true}, Case{"SessionRefresh SessionExpire", false},
                          Case{"SessionExpire CreateNewSession", false}, Case{"sessionexpire", false},
                          Case{"", false}, Case{"UdateReqire", false}}) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(DupleSessionCheck::IsSessionExpired(c.reply), c.expired);
        auto fake = std::make_shared<platform::FakeHttpClient>();
        fake->On({}).Reply(c.reply);
        // A new scene for each reply, so the box and the pause left by an expired case cannot
        // carry over to the next.
        LinkScene s(fake);
        RunCheck(s);
        const Seen seen = SeenIn(s);
        EXPECT_EQ(seen.otherDeviceBox, c.expired);
        EXPECT_EQ(seen.paused, c.expired);
        EXPECT_FALSE(s.init->_Notice->activeSelf()) << "no title notice";
    }
}

TEST_F(ScriptedDupleSessionCheck, ANetworkErrorEndsItWithoutANotice) {
    // A failed request says nothing about the session, so play goes on without a box, a title
    // notice or a pause.
    fake->On({}).Fail("connection refused");
    RunCheck(s);
    EXPECT_FALSE(s.notice->Group_Notice->activeSelf());
    EXPECT_FALSE(s.init->_Notice->activeSelf());
    EXPECT_FALSE(s.combatPaused());
}

// The local server keeps the account's session for the device that signed in last.
TEST(DupleSessionCheckLocalServer, ASecondDeviceSigningInExpiresTheFirstOnesSession) {
    // Without a scripted client the scene starts a real local server, and the check below
    // registers device-7 there.
    LinkScene s;
    RunCheck(s);
    EXPECT_FALSE(SeenIn(s).otherDeviceBox) << "the first device's own session";

    // The second device signs in with the same account and makes its own check.
    const platform::HttpReply second = [&s] {
        auto call = s.link->client().Post(s.link->BaseUrl() + std::string(NetConst::PHP_PATH_DB_DUPLECONNECTCHECK),
                                          DupleSessionCheck::MakeForm("aes-player-1", "device-8"));
        EXPECT_TRUE(s.RunUntil([&call] { return call->Done(); }));
        return call->Reply();
    }();
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.body, "CreateNewSession") << "the account moves to the device that signed in last";

    // The same check as at the start, but the server now holds device-8 for this account, so
    // device-7 is told its session has expired.
    RunCheck(s);
    const Seen seen = SeenIn(s);
    EXPECT_TRUE(seen.otherDeviceBox);
    EXPECT_TRUE(seen.paused);
    // The box leaves one way on: its button asks the game to quit.
    s.notice->YES->Click();
    EXPECT_TRUE(s.init->quitRequested());
}

}  // namespace
}  // namespace linktest
