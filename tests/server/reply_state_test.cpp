// Every reply-state word the server can answer a save with, and what the player sees.

#include <gtest/gtest.h>

#include <string>

#include "localserver/fault.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "shell/localization.h"
#include "tests/server/link_scene.h"

namespace linktest {
namespace {

// Expected texts are looked up when a test runs, so the cases hold for whatever language the
// localization has loaded.
std::string T(const char* key) {
    return Localization::GetText(key);
}

struct StateCase {
    std::string reply;
    bool handled;           // the check stops the caller
    std::string titleText;  // the title notice's text; empty: no title notice
    std::string gateway;    // GATEWAY_STATE afterwards (empty: unchanged)
    std::string confirmLabel;
    // Checked together with confirmLabel, and just for cases with a title notice: true means the
    // confirm button requests the quit.
    bool confirmQuits;
    bool otherDeviceBox;  // the in-game message box with the other-device text
    bool updateHint;
};

// The SERVERFIX rows show how such a reply is cut: the word may stand anywhere in it, and the text
// from the underscore after it up to the next one becomes the notice's second line.
// "SERVERFIX_until 10:00_ignored" gives "until 10:00", while a bare "SERVERFIX" leaves that line
// empty. UdateReqire must match exactly: a trailing space or lower case lets the reply through.
std::vector<StateCase> Cases() {
    const std::string quit = T("UI_ETC_016");
    return {
        {"UdateReqire", true, T("UI_NOTICE_009"), T("UI_NOTICE_001"), T("UI_ETC_026"), false, false, false},
        {"SERVERFIX_until 10:00_ignored", true, T("UI_ETC_028") + "\nuntil 10:00", T("UI_NOTICE_001"), quit,
         true, false, false},
        {"SERVERFIX", true, T("UI_ETC_028") + "\n", T("UI_NOTICE_001"), quit, true, false, false},
        {"{\"note\":\"SERVERFIX_x\"}", true, T("UI_ETC_028") + "\nx\"}", T("UI_NOTICE_001"), quit, true,
         false, false},
        {"AREADYBANUSER", true, "BAN USER DETECT", "", quit, true, false, false},
        {"SessionExpire", true, "", "", "", false, true, false},
        {std::string(NetConst::STATE_PASS_DEAD), true, T("UI_ETC_002"), T("UI_ETC_002"), quit, true, false,
         false},
        {"PASSbutUdateReqire", false, "", "", "", false, false, true},
        {"UdateReqire ", false, "", "", "", false, false, false},
        {"udatereqire", false, "", "", "", false, false, false},
    };
}

// A reply the check lets through is no save reply either: that save fails with the network notice.
StateCase AsSaveReply(StateCase c) {
    // Handled cases already state their whole outcome. For the others updateHint is kept as it is,
    // so "PASSbutUdateReqire" expects both the hint and the network notice.
    if (c.handled) return c;
    c.titleText = T("UI_NOTICE_010");
    c.gateway = T("UI_NOTICE_001");
    c.confirmLabel = T("UI_ETC_016");
    c.confirmQuits = true;
    return c;
}

TEST(ReplyState, EachStateWordGivesItsNoticeAndPausesCombat) {
    for (const StateCase& stateCase : Cases()) {
        const StateCase c = AsSaveReply(stateCase);
        SCOPED_TRACE(c.reply);
        LinkScene s;
        // A marker value, so that an unchanged GATEWAY_STATE can be told from one that was
        // cleared.
        s.init->GATEWAY_STATE = "before";
        s.server->server().InjectFault("SAVE", localserver::Fault::Answer(c.reply));
        // True means that the save came to an end, not that it succeeded: savesConfirmed is still
        // 0 below.
        ASSERT_TRUE(s.SaveAndWait());

        EXPECT_EQ(s.TitleNoticeText(), c.titleText);
        EXPECT_EQ(s.init->GATEWAY_STATE, c.gateway.empty() ? "before" : c.gateway);
        EXPECT_TRUE(s.combatPaused());
        EXPECT_EQ(s.notice->Group_Notice->activeSelf(), c.otherDeviceBox);
        EXPECT_EQ(s.init->STATE_PASS_UdateReqire->activeSelf(), c.updateHint);
        // Handled or not, none of these is a save reply the clock could take.
        EXPECT_EQ(s.link->savesConfirmed(), 0);
        EXPECT_FALSE(s.clock->isSet());
        if (!c.titleText.empty()) {
            EXPECT_EQ(s.init->Notice_button_confirm_text->text, c.confirmLabel);
            EXPECT_EQ(s.init->Notice_button_exit_text->text, T("UI_ETC_016"));
            // Confirm is clicked before exit because exit requests the quit in every case with a
            // title notice, which would hide whether confirm had done so.
            s.init->Notice_button_confirm->Click();
            EXPECT_EQ(s.init->quitRequested(), c.confirmQuits);
            s.init->Notice_button_exit->Click();
            EXPECT_TRUE(s.init->quitRequested());
        }
        if (c.otherDeviceBox) {
            EXPECT_EQ(s.notice->Btn_Notice_Text->text, NetConst::TextKey_OtherDeviceLogin);
            EXPECT_TRUE(s.init->Spt_SwipeImage->reverse);
            s.notice->YES->Click();
            EXPECT_TRUE(s.init->quitRequested());
        }
    }
}

TEST(ReplyState, TheUpdateNoticeOpensTheStorePageAndStaysOpen) {
    LinkScene s;
    std::string opened;
    s.init->marketLink = "market://details?id=idlethrow";
    s.init->links.openUrl = [&](const std::string& url) { opened = url; };
    // The check is called directly, without a save. It acts on the scene's init object although it
    // is not passed one, so the scene has to exist first.
    EXPECT_TRUE(GameUtil::CheckServerState("UpdateNoticeChecker", "UdateReqire"));
    s.init->Notice_button_confirm->Click();
    EXPECT_EQ(opened, "market://details?id=idlethrow");
    EXPECT_TRUE(s.init->_Notice->activeSelf());
    EXPECT_FALSE(s.init->quitRequested());
}

TEST(ReplyState, TheLoginFailedNoticeOffersARetry) {
    LinkScene s;
    int logins = 0;
    s.init->links.startLogin = [&] { ++logins; };
    // The cover is put up first, so that finding it down afterwards shows that the notice took it
    // away.
    s.cover->Black_Show(true);
    GameUtil::ShowLoginFailed();
    EXPECT_EQ(s.TitleNoticeText(), T("UI_ETC_001"));
    EXPECT_EQ(s.init->GATEWAY_STATE, T("UI_ETC_001"));
    EXPECT_EQ(s.init->Notice_button_confirm_text->text, T("UI_ETC_015"));
    EXPECT_TRUE(s.combatPaused());
    EXPECT_FALSE(s.cover->black->activeSelf());
    // Unlike the update notice, this one closes on confirm, and the click starts exactly one
    // login.
    s.init->Notice_button_confirm->Click();
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(s.init->_Notice->activeSelf());
    EXPECT_FALSE(s.init->quitRequested());
}

}  // namespace
}  // namespace linktest
