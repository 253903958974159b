/*
 * Builds the social panels on the scene's canvas and checks that their roots start inactive, their
 * rows exist and the clock's mail mark reaches the mailbox.
 */
#include "social/social_scene.h"

#include <gtest/gtest.h>

#include "growth/growth_services.h"
#include "tests/social/social_test_scene.h"

namespace socialtest {
namespace {

class SocialSceneBuildTest : public SocialTestScene {};

TEST_F(SocialSceneBuildTest, PanelsStartHiddenAndTheMailMarkAnswersTheClock) {
    const SocialScene::Components built = SocialScene::Build(canvas);
    built.mailbox->AnswerClock(*clock);
    RunFrames(1);
    EXPECT_FALSE(built.achievements->pivot->activeSelf());
    EXPECT_FALSE(built.attendance->Group_DailyGift->activeSelf());
    EXPECT_FALSE(built.mailbox->pivot->activeSelf());
    EXPECT_FALSE(built.rank->pivot->activeSelf());
    EXPECT_EQ(built.mailbox->list.size(), Mailbox::kRows);
    EXPECT_EQ(built.attendance->AttendReceiver_List.size(), 14u);
    EXPECT_EQ(built.rank->rrList.size(), Rank::kLines);

    // The callback is called next, so the test stops here if AnswerClock left it unset.
    ASSERT_TRUE(clock->showMailMark);
    clock->showMailMark(true);
    EXPECT_TRUE(built.mailbox->Spt_NewMark->activeSelf());
}

}  // namespace
}  // namespace socialtest
