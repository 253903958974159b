/*
 * Runs potion buffs down in steps of a tenth of a second and checks the time left in the record
 * against the widgets that show it. A buff starts either through UsePotion or by writing its
 * remaining seconds straight into the record, after which frames drive the ticks. The countdown
 * depends on combat state, on the login screen and on the buff having a widget at all.
 */
#include "combat/effects/buff_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/potion_table.h"
#include "state/stat_calc.h"
#include "tests/combat/effects_scene_test.h"

namespace {

constexpr size_t kRed = static_cast<size_t>(PotionKind::Red);
constexpr size_t kGreen = static_cast<size_t>(PotionKind::Green);
constexpr size_t kYellow = static_cast<size_t>(PotionKind::Yellow);

class BuffControlTest : public effectstest::EffectsSceneTest {
  protected:
    BuffControlTest() { RunFrames(1); }

    // Returns a reference into the record, so tests both read the seconds left and set them
    // through it.
    float& left(size_t kind) { return record().BuffArray[kind]; }
    const BuffUI& widget(size_t kind) const {
        // The order of this array must match the numeric values of PotionKind, since kind is used
        // as the index.
        const std::vector<BuffUI>* lists[] = {&buffs->RedPotion, &buffs->GreenPotion, &buffs->YellowPotion};
        return lists[kind]->front();
    }

    BuffControl* buffs = effects.buffs;
};

struct LengthCase {
    float frame;
    float length;
};

class BuffLengthTest : public BuffControlTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(BuffLengthTest, ABuffEndsAfterItsLengthWithinOneFrame) {
    const LengthCase c = GetParam();
    items->buffs[kYellow].remainTime_max = c.length;
    effects.use->UsePotion(static_cast<int32_t>(kYellow));
    ASSERT_EQ(left(kYellow), c.length);
    int frames = 0;
    // Twice the expected number of frames, about 4800 for 60 s at 0.025 s, so a buff that never
    // ends fails the check below instead of hanging the test.
    const int limit = static_cast<int>(c.length / c.frame) * 2;
    while (left(kYellow) > 0 && frames < limit) {
        scene.Frame(c.frame);
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * c.frame, c.length, c.frame) << frames << " frames";
}

// A tick spans 4 frames at 0.025 s, 6 at 1/60 s and 3 at 1/30 s. The 600 s case takes about 6000
// ticks, where built-up rounding could exceed the one-frame tolerance.
INSTANTIATE_TEST_SUITE_P(FrameRates, BuffLengthTest,
                         ::testing::Values(LengthCase{0.025f, 60}, LengthCase{1.0f / 60, 60},
                                           LengthCase{0.025f, 120}, LengthCase{1.0f / 60, 120},
                                           LengthCase{1.0f / 30, 30}, LengthCase{0.025f, 600}));

TEST_F(BuffControlTest, ARunningBuffShowsItsWidgetWithFillAndSecondsUntilItEnds) {
    EXPECT_FALSE(widget(kGreen).obj_parent->activeSelf());
    left(kGreen) = 30;
    RunFrames(4);  // one tick
    ASSERT_TRUE(widget(kGreen).obj_parent->activeSelf());
    EXPECT_NEAR(left(kGreen), 29.9f, 1e-4f);
    EXPECT_NEAR(widget(kGreen).spt_fillamount->fillAmount, 29.9f / kBuffLength, 1e-5f);
    EXPECT_EQ(widget(kGreen).text_remainTime->text, "30");

    left(kGreen) = 0.3f;
    RunFrames(4);
    EXPECT_EQ(widget(kGreen).text_remainTime->text, "") << "below half a second";
    // Two ticks take the remaining 0.2 s to zero. The widget is hidden on the tick after that,
    // which finds nothing left.
    RunFrames(8);
    EXPECT_LE(left(kGreen), 0);
    EXPECT_TRUE(widget(kGreen).obj_parent->activeSelf()) << "the last tick still shows it";
    RunFrames(4);
    EXPECT_FALSE(widget(kGreen).obj_parent->activeSelf());
}

TEST_F(BuffControlTest, PausedCombatFreezesBuffsExceptDuringTheWorldBoss) {
    left(kRed) = 10;
    combat->isCombatPause = true;
    RunFrames(100);
    EXPECT_EQ(left(kRed), 10);

    combat->isCombatWorldBoss = true;
    RunFrames(40);
    EXPECT_NEAR(left(kRed), 9, 1e-4f);
}

TEST_F(BuffControlTest, NothingRunsOnTheFirstLoginScreen) {
    left(kRed) = 10;
    combat->links.isFirstLoginScreen = [] { return true; };
    RunFrames(100);
    EXPECT_EQ(left(kRed), 10);
}

// Forty frames are ten ticks, so 10 s become 9. If each of the two widgets took its own tick off,
// 8 would be left.
TEST_F(BuffControlTest, TheWidgetsOfOneBuffTogetherTakeOneTickOff) {
    BuffUI second = widget(kGreen);
    buffs->GreenPotion.push_back(second);
    left(kGreen) = 10;
    RunFrames(40);
    EXPECT_NEAR(left(kGreen), 9, 1e-4f);
}

TEST_F(BuffControlTest, ABuffWithoutWidgetsNeverRunsDown) {
    buffs->YellowPotion.clear();
    left(kYellow) = 10;
    RunFrames(100);
    EXPECT_EQ(left(kYellow), 10);
}

TEST_F(BuffControlTest, AZeroLengthRowGivesAnEmptyFillRatherThanNaN) {
    items->buffs[kGreen].remainTime_max = 0;
    left(kGreen) = 5;  // from a record saved while the row was longer
    RunFrames(4);
    EXPECT_EQ(widget(kGreen).spt_fillamount->fillAmount, 0);
}

TEST_F(BuffControlTest, TheAttackBuffEndingRecomputesTheAttack) {
    const uint64_t normal = record().dmg_ATK_last;
    effects.use->UsePotion(static_cast<int32_t>(kRed));
    EXPECT_GT(record().dmg_ATK_last, normal);
    // Leaves one tick to run, so the buff ends within four frames instead of after its full
    // length.
    left(kRed) = 0.1f;
    RunFrames(4);
    EXPECT_LE(left(kRed), 0);
    EXPECT_EQ(record().dmg_ATK_last, normal);
}

// A frame of 1e9 s would hold 1e10 ticks, so the catch-up must stop once no buff can still run
// down. The yellow buff has time left but no widget, and must not keep it going. Neither must
// 1e30, where neighbouring floats lie so far apart that subtracting 0.1 changes nothing.
TEST_F(BuffControlTest, AHugeFrameEndsTheBuffsWithoutTickingForEver) {
    buffs->YellowPotion.clear();
    left(kRed) = 30;
    left(kYellow) = 30;  // stands still without widgets
    scene.Frame(1e9f);
    EXPECT_LE(left(kRed), 0);
    EXPECT_EQ(left(kYellow), 30);
    EXPECT_GT(buffs->time, 0);
    EXPECT_LE(buffs->time, BuffControl::kTickSeconds);

    left(kRed) = 1e30f;  // a corrupt record: 0.1 s steps cannot change it
    scene.Frame(1e9f);
    EXPECT_GT(buffs->time, 0);
}

TEST(BuffTextTest, SecondsLeftAreRoundedWholeSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Halves round up, so 2.5 gives 3, and anything below 0.5, negative or NaN gives no text. The
    // last value is 2 to the power 70, which a float holds exactly but a 64-bit integer cannot.
    const Case cases[] = {{0.49f, ""},
                          {0.5f, "1"},
                          {1.49f, "1"},
                          {2.5f, "3"},
                          {59.96f, "60"},
                          {120, "120"},
                          {-3, ""},
                          {std::numeric_limits<float>::quiet_NaN(), ""},
                          {1180591620717411303424.0f, "1180591620717411303424"}};
    for (const Case& c : cases) EXPECT_EQ(BuffControl::RemainTimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
