/*
 * Exercises the message box: opening it in its one-button and two-button forms, confirming,
 * cancelling and opening it again while it still shows. Callers first call Set and then add their
 * action to the YES button, because Set drops the actions of the previous message. Confirming
 * hides the box and then runs the actions, which the tests record in a journal.
 */
#include "shell/notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "tests/shell/shell_scene_test.h"

namespace {

class NoticeTest : public shelltest::ShellSceneTest {
  protected:
    Notice* notice = Notice::Create(canvas);
    std::vector<std::string> journal;

    // Takes the parents into account, so the box counts as showing only if nothing above it is
    // hidden. For the same reason ShowsCancel is false whenever the whole box is closed.
    bool Showing() const { return notice->Group_Notice->activeInHierarchy(); }
    bool ShowsCancel() const { return notice->CANCLE->gameObject()->activeInHierarchy(); }
    engine::Vector2 YesPlace() const { return notice->YES->transform().anchoredPosition(); }
};

TEST_F(NoticeTest, StartsHiddenAndIsTheSceneInstance) {
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Notice::Instance(), notice);
}

// A single button sits in the middle at x = 0; with two, YES moves to 110, opposite CANCLE at
// -110. CANCLE keeps its position while hidden, so only its visibility changes between the types.
TEST_F(NoticeTest, LayoutAndTextsFollowTheType) {
    struct Case {
        NoticeType type;
        bool cancelShown;
        engine::Vector2 yes;
    };
    const Case cases[] = {{NoticeType::OneButton, false, {0, -90}},
                          {NoticeType::TwoButton, true, {110, -90}}};
    for (const Case& c : cases) {
        notice->Set(c.type, "<color=cyan>10</color> Dia?");
        EXPECT_TRUE(Showing());
        EXPECT_EQ(ShowsCancel(), c.cancelShown);
        EXPECT_EQ(YesPlace(), c.yes);
        EXPECT_EQ(notice->CANCLE->transform().anchoredPosition(), (engine::Vector2{-110, -90}));
        EXPECT_EQ(notice->Btn_Notice_Text->text, "<color=cyan>10</color> Dia?")
            << "the message is kept as given";
        EXPECT_EQ(notice->Btn_Top_Notice->text, "알림");
        EXPECT_EQ(notice->Btn_Buy_Text->text, "확인");
        EXPECT_EQ(notice->Btn_Cancle_Text->text, "취소");
    }
}

TEST_F(NoticeTest, ConfirmActionsRunAfterTheBoxClosedInTheOrderAdded) {
    notice->Set(NoticeType::TwoButton, "buy?");
    // The entry depends on whether the box still shows when the action runs. An action must find
    // it closed, since it may want to open a new message itself.
    notice->YES->onClick.AddListener([&] { journal.push_back(Showing() ? "first, box open" : "first"); });
    notice->YES->onClick.AddListener([&] { journal.push_back("second"); });
    notice->YES->Click();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));

    notice->YES->Click();
    EXPECT_EQ(journal.size(), 2u) << "a hidden box takes no more clicks";
}

// Cancelling must not run the confirm action that is still attached to YES.
TEST_F(NoticeTest, CancelOnlyCloses) {
    notice->Set(NoticeType::TwoButton, "buy?");
    notice->YES->onClick.AddListener([&] { journal.push_back("bought"); });
    notice->CANCLE->Click();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(journal.empty());
}

// The second message reuses the same YES button. If the old action stayed attached, confirming
// "not enough Dia" would also run the spending of the first offer.
TEST_F(NoticeTest, ASecondOpenReplacesTheFirst) {
    notice->Set(NoticeType::TwoButton, "spend 10 Dia?");
    notice->YES->onClick.AddListener([&] { journal.push_back("spent"); });
    notice->Set(NoticeType::OneButton, "not enough Dia");
    EXPECT_EQ(notice->Btn_Notice_Text->text, "not enough Dia");
    EXPECT_FALSE(ShowsCancel());
    EXPECT_EQ(YesPlace(), (engine::Vector2{0, -90}));
    notice->YES->Click();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(journal.empty()) << "the earlier confirm action was dropped";
}

// Notice_Yes is called directly here, without a click, and empties the text as well as hiding the
// box.
TEST_F(NoticeTest, NoticeYesClearsTheMessageAndHides) {
    notice->Set(NoticeType::OneButton, "hello");
    notice->Notice_Yes();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(notice->Btn_Notice_Text->text, "");
}

TEST_F(NoticeTest, TapOnTheButtonRunsItThroughTheFrame) {
    notice->Set(NoticeType::TwoButton, "buy?");
    notice->YES->onClick.AddListener([&] { journal.push_back("bought"); });
    RunFrames(1);
    // PressPointer only places the input; the click is handled in the frame that follows, so the
    // results are read after RunFrames.
    engine::Input::PressPointer(notice->YES->transform().worldRect().center());
    RunFrames(1);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(journal, (std::vector<std::string>{"bought"}));
}

}  // namespace
