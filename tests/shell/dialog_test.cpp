/*
 * Drives a dialog box frame by frame and checks what it shows, when it runs a line's actions and
 * when it lets the line go. Set starts a line at once or queues it behind the one playing. A
 * started line runs its start action, types its text, runs its end action and then waits for a
 * tap. The actions write into journal, so tests can compare their order as plain strings. Time
 * advances through RunFrames at 0.025 s a frame, which lets frame counts stand for seconds.
 */
#include "shell/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "tests/shell/shell_scene_test.h"

namespace {

class DialogTest : public shelltest::ShellSceneTest {
  protected:
    // The base class is built first, so canvas already exists here. GoogleTest makes a new fixture
    // object for each test, so each one starts with its own box and an empty journal.
    Dialog* dialog = Dialog::Create(canvas);
    std::vector<std::string> journal;

    // The frame gives the box a chance to react to the press. It also counts as time: a test that
    // adds up frames has to include one for each Tap.
    void Tap() {
        engine::Input::PressPointer({360, 640});
        RunFrames(1);
    }
    // Runs frames past the tap guard and taps once.
    void WaitAndTap() {
        RunFrames(kGuardFrames);
        Tap();
    }
    Dialog::Action Note(std::string what) {
        // what is copied into the action and stays valid after Note returns; this is only a
        // pointer, so the action must not run once the fixture is gone.
        return [this, what] { journal.push_back(what); };
    }
    bool BoxShown() const { return dialog->pivot->activeInHierarchy(); }
    bool IconShown() const { return dialog->Spt_NextDialogIcon->activeInHierarchy(); }

    // 0.35 s of 0.025 s frames.
    static constexpr int kGuardFrames = 14;
};

TEST_F(DialogTest, StartsIdleAndHidden) {
    EXPECT_EQ(Dialog::i(), dialog);
    EXPECT_FALSE(dialog->isCoPlay);
    EXPECT_TRUE(dialog->list.empty());
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(dialog->pivot_FadeOut->gameObject()->activeInHierarchy());
}

TEST_F(DialogTest, TypesOneCharacterPerShareOfTheLineTime) {
    struct Case {
        std::string text;
        float seconds;
        size_t characters;
        // Hangul syllables take 3 bytes each in UTF-8, so two shown characters of the second case
        // are a prefix of 6 bytes out of 15.
        size_t bytesPerCharacter;
        int framesPerCharacter;  // at 0.025 s a frame
        bool centred;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrst", 1.0f, 20, 1, 2, false},  // one character every 0.05 s
        {"안녕하세요", 0.5f, 5, 3, 4, true},              // characters, not bytes: one every 0.1 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        journal.clear();
        dialog->Set(c.text, c.seconds, "Aria", c.centred, {}, Note("typed"));
        engine::Text* target = c.centred ? dialog->PlayerCenterDialog : dialog->PlayerDialog;
        engine::Text* other = c.centred ? dialog->PlayerDialog : dialog->PlayerCenterDialog;
        // The first character is up before any frame has run, so the checks come ahead of
        // RunFrames. On the last pass the whole text is up, but its share of time is still running
        // and the end action must wait. The first case takes 20 shares of 2 frames, 40 frames or
        // 1.0 s.
        for (size_t shown = 1; shown <= c.characters; ++shown) {
            EXPECT_EQ(target->text, c.text.substr(0, shown * c.bytesPerCharacter));
            EXPECT_TRUE(other->text.empty());
            EXPECT_FALSE(IconShown());
            EXPECT_TRUE(journal.empty()) << "typed out before its time, at character " << shown;
            RunFrames(c.framesPerCharacter);
        }
        EXPECT_EQ(target->text, c.text);
        EXPECT_EQ(journal, std::vector<std::string>{"typed"})
            << "the end action runs once the last share is over";
        EXPECT_TRUE(IconShown());
        // Closes the line; otherwise the next case's Set would queue behind it instead of
        // starting.
        WaitAndTap();
        EXPECT_FALSE(dialog->isCoPlay);
    }
}

TEST_F(DialogTest, LinesWithoutTypingEndAtOnceAndWaitForATap) {
    struct Case {
        const char* name;
        std::string text;
        float seconds;
    };
    const Case cases[] = {{"empty text", "", 1.0f}, {"no time", "hello", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        dialog->Set(c.text, c.seconds, "", true, Note("start"), Note("end"));
        // No frame has run since Set, so both actions ran inside that call.
        EXPECT_EQ(journal, (std::vector<std::string>{"start", "end"}));
        EXPECT_TRUE(dialog->PlayerCenterDialog->text.empty()) << "no text at all";
        EXPECT_TRUE(IconShown());
        // 200 frames are 5 s, far beyond the 0.35 s guard, so the bare Tap below is enough to
        // close the line.
        RunFrames(200);
        EXPECT_TRUE(dialog->isCoPlay) << "still waiting for its tap";
        Tap();
        EXPECT_FALSE(dialog->isCoPlay);
        EXPECT_FALSE(BoxShown());
    }
}

TEST_F(DialogTest, TapsCountOnlyAfterTheLineIsTypedAndTheGuardIsOver) {
    dialog->Set("abcd", 0.2f, "Aria", false);  // typed out after 8 frames
    // These two taps use a frame each and, with the 6 frames below, fill the 8 frames of typing: 4
    // characters at 2 frames each.
    Tap();
    Tap();
    RunFrames(6);
    EXPECT_TRUE(IconShown());
    Tap();  // within 0.35 s of the end of typing
    // The tap above used 1 guard frame and 12 more run here, which makes 13 of 14. The single
    // frame below completes the guard, so the last Tap is the first press outside it.
    RunFrames(kGuardFrames - 2);
    EXPECT_TRUE(dialog->isCoPlay) << "taps during typing or the guard do nothing";
    RunFrames(1);
    EXPECT_TRUE(dialog->isCoPlay) << "no tap yet after the guard";
    Tap();
    EXPECT_FALSE(dialog->isCoPlay);
}

TEST_F(DialogTest, PortraitStateFollowsTheSpeaker) {
    struct Step {
        const char* nickname;
        bool centred;
        const char* state;  // the portrait's state once the line has started
        bool speakerShown;
    };
    // The order of the steps matters, because the box remembers its last speaker. Aria gets the
    // intro once and still has StandTalk after the narration; Bell gets the intro as a new
    // speaker.
    const Step steps[] = {
        {"Aria", false, "PlayerDialog_Intro", true},     {"Aria", false, "PlayerDialog_StandTalk", true},
        {"", true, "PlayerDialog_StandTalk", false},  // narration leaves the speaker part alone
        {"Aria", false, "PlayerDialog_StandTalk", true}, {"Bell", false, "PlayerDialog_Intro", true},
    };
    for (const Step& step : steps) {
        dialog->Set("", 0, step.nickname, step.centred);
        SCOPED_TRACE(step.nickname);
        EXPECT_EQ(dialog->pivot_PlayerDialog->activeSelf(), step.speakerShown);
        EXPECT_EQ(dialog->pivotAnim->currentStateName(), step.state);
        // Narration passes an empty nickname but leaves the old one in the field. Aria is right
        // for the only centred step because she spoke just before it.
        EXPECT_EQ(dialog->PlayerNickname->text, step.centred ? "Aria" : step.nickname);
        WaitAndTap();
    }
}

TEST_F(DialogTest, QueuedLinesPlayInOrderEachWaitingForItsOwnTap) {
    engine::LogCapture log;
    int coverHidden = 0;
    dialog->hideNetworkCover = [&] { ++coverHidden; };
    dialog->Set("one", 0, "Aria", false, Note("start one"), Note("end one"));
    dialog->Set("two", 0, "Aria", false, Note("start two"), Note("end two"));
    dialog->Set("three", 0, "", true, Note("start three"), Note("end three"));
    EXPECT_TRUE(log.Contains("현재 텍스트 출력 중 이므로 리스트에 추가"));
    // The playing line stays in list until its tap, so three calls give 3 entries, not 2.
    EXPECT_EQ(dialog->list.size(), 3u);
    EXPECT_EQ(journal, (std::vector<std::string>{"start one", "end one"}));
    // One tap removes the first line and starts the second. With no typing time, both actions of
    // the new line run at once.
    WaitAndTap();
    EXPECT_EQ(journal.back(), "end two");
    EXPECT_EQ(dialog->list.size(), 2u);
    WaitAndTap();
    EXPECT_EQ(journal.back(), "end three");
    EXPECT_TRUE(BoxShown());
    WaitAndTap();
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(coverHidden, 3) << "each line hides the network cover";
    EXPECT_TRUE(dialog->list.empty());
    EXPECT_FALSE(dialog->isCoPlay);
    EXPECT_FALSE(BoxShown());

    dialog->Set("again", 0, "Aria", false, Note("again"));
    EXPECT_TRUE(dialog->isCoPlay) << "an idle box plays a new line at once";
    EXPECT_EQ(journal.back(), "again");
}

TEST_F(DialogTest, TheFadeCoversThenDissolvesAndIsPutAwayAfterItsLine) {
    dialog->pivot_FadeOut->duration = 0.5f;
    engine::GameObject* fade = dialog->pivot_FadeOut->gameObject();
    dialog->Set("", 0, "", true, [this] { dialog->Action_FadeIn(); }, {});
    EXPECT_TRUE(fade->activeInHierarchy());
    EXPECT_EQ(dialog->pivot_FadeOut->effectFactor, 0);
    WaitAndTap();
    EXPECT_TRUE(fade->activeInHierarchy()) << "a fade not yet dissolved stays";

    // The dissolve starts in the end action, inside Set. The 40 frames below are 1.0 s, which
    // covers both the 0.5 s duration and the guard.
    dialog->Set("", 0, "", true, {}, [this] { dialog->Action_FadeOut(); });
    RunFrames(40);
    EXPECT_EQ(dialog->pivot_FadeOut->effectFactor, 1);
    EXPECT_TRUE(fade->activeInHierarchy());
    Tap();
    EXPECT_FALSE(fade->activeInHierarchy()) << "a dissolved fade is hidden once its line ends";
}

TEST_F(DialogTest, ASpotlightReplacesThePlainDarkLayerWhileOpen) {
    for (bool on : {true, false}) {
        dialog->Action_UnmaskActiveSet(dialog->Unmask_Shop, on);
        EXPECT_EQ(dialog->Unmask_Shop->activeSelf(), on);
        EXPECT_EQ(dialog->pivot_Unmask->activeSelf(), on);
        EXPECT_EQ(dialog->pivot_Black->activeSelf(), !on);
        EXPECT_FALSE(dialog->Unmask_Attack->activeSelf()) << "other holes stay closed";
    }
}

}  // namespace
