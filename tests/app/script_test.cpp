// Reading scripts: every step kind with its arguments, and each malformed line refused with its number
// before anything runs.

#include "app/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"

namespace {

// The script also shows what the reader tolerates: leading and trailing blanks, a Windows line
// end, an extension in capitals, two steps at the same second, and a hold at 0, 1280, right on the
// canvas edge.
TEST(ScriptTest, ReadsEveryStepKindSkippingBlankLinesAndComments) {
    // A # at the start of a line or after a blank opens a comment, but inside a word it is kept:
    // "screen#2.png" stays part of the file name while the later # is cut off with its text.
    const auto steps = ParseScript(
        "# a menu and a boss\n"
        "\n"
        "  1.5 tap 100 200\n"
        "2 hold 0 1280 0.75\r\n"
        "3 key back\n"
        "3 screenshot shots/main screen#2.png   # the main screen\n"
        "4 ui dumps/menu.JSON  \n"
        "5 pause\n"
        "605 resume\n");
    ASSERT_TRUE(steps) << steps.Error();
    ASSERT_EQ(steps.Value().size(), 7u);
    const std::vector<ScriptStep>& s = steps.Value();
    EXPECT_EQ(s[0].kind, ScriptStep::Kind::Tap);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_DOUBLE_EQ(s[0].seconds, 1.5);
    EXPECT_EQ(s[0].point, (engine::Vector2{100, 200}));
    EXPECT_EQ(s[1].kind, ScriptStep::Kind::Hold);
    EXPECT_EQ(s[1].point, (engine::Vector2{0, 1280}));
    EXPECT_DOUBLE_EQ(s[1].duration, 0.75);
    EXPECT_EQ(s[2].kind, ScriptStep::Kind::Key);
    EXPECT_EQ(s[2].key, engine::Input::kBackKey);
    EXPECT_EQ(s[3].kind, ScriptStep::Kind::Screenshot);
    EXPECT_EQ(s[3].file, "shots/main screen#2.png");
    EXPECT_EQ(s[4].kind, ScriptStep::Kind::Ui);
    EXPECT_EQ(s[4].file, "dumps/menu.JSON");
    EXPECT_EQ(s[5].kind, ScriptStep::Kind::Pause);
    EXPECT_EQ(s[6].kind, ScriptStep::Kind::Resume);
    EXPECT_DOUBLE_EQ(s[6].seconds, 605);
    // Pause and resume count as input along with tap, hold and key; the two steps that carry a
    // file name do not.
    EXPECT_TRUE(s[0].isInput() && s[1].isInput() && s[2].isInput() && s[5].isInput() && s[6].isInput());
    EXPECT_FALSE(s[3].isInput() || s[4].isInput());
}

TEST(ScriptTest, AMalformedLineIsRefusedWithItsNumberAndWhy) {
    struct Case {
        const char* script;
        const char* where;
        const char* why;
    };
    const Case cases[] = {
        {"1 tap 10 10\nsoon tap 10 10\n", "line 2:", "starts with its seconds"},
        {"-1 tap 10 10\n", "line 1:", "0 or more"},
        {"1 swipe 10 10\n", "line 1:", "unknown step \"swipe\""},
        {"1 tap 10\n", "line 1:", "expected <seconds> tap <x> <y>"},
        {"1 tap 10 10 10\n", "line 1:", "expected <seconds> tap <x> <y>"},
        {"1 tap ten 10\n", "line 1:", "x and y must be numbers"},
        {"1 tap 721 10\n", "line 1:", "outside the 720 x 1280 canvas"},
        {"1 tap 10 -1\n", "line 1:", "outside the 720 x 1280 canvas"},
        {"1 hold 10 10 0\n", "line 1:", "duration"},
        {"1 hold 10 10\n", "line 1:", "expected <seconds> hold"},
        {"1 key home\n", "line 1:", "unknown key home"},
        {"1 key\n", "line 1:", "expected <seconds> key back"},
        {"1 pause now\n", "line 1:", "expected <seconds> pause"},
        {"1 screenshot shot.jpg\n", "line 1:", "must end in .png"},
        {"1 screenshot\n", "line 1:", "expected <seconds> screenshot"},
        {"1 ui dump.txt\n", "line 1:", "must end in .json"},
        {"# comment\n2 tap 1 1\n1 tap 1 1\n", "line 3:", "before the one on line 2"},
        {"1 hold 5 5 2\n2 tap 1 1\n", "line 2:", "still held by the step on line 1"},
    };
    for (const Case& c : cases) {
        const auto steps = ParseScript(c.script);
        // ASSERT leaves the test here if a script is accepted, so Error is read only from a failed
        // result.
        ASSERT_FALSE(steps) << c.script;
        EXPECT_NE(steps.Error().find(c.where), std::string::npos) << steps.Error();
        EXPECT_NE(steps.Error().find(c.why), std::string::npos) << steps.Error();
    }
}

TEST(ScriptTest, APointerStepMayFollowAHoldOnceItEnds) {
    // The hold lasts from 1 to 1 + 2 = 3, and a tap at exactly 3 is accepted. The table above has
    // the same hold with a tap at 2, which is refused.
    const auto steps = ParseScript("1 hold 5 5 2\n3 tap 1 1\n3 key back\n");
    ASSERT_TRUE(steps) << steps.Error();
    EXPECT_EQ(steps.Value().size(), 3u);
}

TEST(ScriptTest, AMissingFileIsNamed) {
    const auto steps = LoadScript("/nonexistent/steps.txt");
    ASSERT_FALSE(steps);
    EXPECT_NE(steps.Error().find("/nonexistent/steps.txt"), std::string::npos);
}

}  // namespace
