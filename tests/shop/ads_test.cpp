// The rewarded video button: the count and cooldown label, what a finished, skipped or failed video
// pays, the device's daily cap, the 50-view pet and the service poll.

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "shell/game_util_text.h"
#include "tests/shop/shop_test_scene.h"

namespace shoptest {
namespace {

// Drives the rewarded video button through a fake video service and a movable server clock, and
// reads the results back from the player record, the device preferences and the label. The fixture
// builds a shop without cards and zeroes the achievement counters, so each test sets only the view
// count, last-watch time or device count it needs. That last-watch field holds either "ready" or a
// time text, and a test that plays two videos must put "ready" back between them, because a
// rewarded view starts the cooldown.
constexpr int kFramesPerVideo = 5 * 40 + 1;
constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

class AdsTest : public ShopTest {
  protected:
    AdsTest() {
        Build({});
        ads = shop.ads;
        record().AchRecord.assign(9, 0);
    }
    // Backdates the last view on the same server clock that the cooldown is measured against, so
    // no frames have to run. With 61 seconds and a ten-minute cooldown, 539 seconds remain and the
    // label reads 8:59.
    void StartCooldownSecondsAgo(int64_t seconds) {
        record().dr_dailyVideoLastWatchTime = clock->ServerTime_Offest.AddSeconds(-seconds).ToInvariantText();
    }
    // Starts a video and runs 5 * 40 + 1 = 201 frames, by which time the fake service must have
    // reported the finish. Starting is subject to the normal checks, so views, fill and an ended
    // cooldown must be arranged first.
    void WatchToTheEnd() {
        ads->ShowRewardedVideo();
        RunFrames(kFramesPerVideo);
    }
    // Read from the device preferences and not from the player record, which is why the cap
    // belongs to the device.
    int OrvelAdsCount() const { return engine::PlayerPrefs::GetInt("OrvelAdsCount"); }
    Ads* ads = nullptr;
};

TEST_F(AdsTest, LabelShowsTheCountOrTheCooldownAndEndsACooldownBelowOneSecond) {
    struct Case {
        const char* name;
        int32_t count;
        int64_t secondsAgo;  // < 0: "ready"
        std::string label;
        bool white;
        bool readyAfter;
    };
    // The last row differs from the second on purpose: the refresh that ends a cooldown shows the
    // plain count, even 0/20 in white, and the none-left text needs a refresh that already starts
    // from "ready".
    const Case cases[] = {
        {"ready", 5, -1, "5/20", true, true},
        {"ready, none left", 0, -1, Text("UI_DEFAULT_107"), false, true},
        {"just watched", 5, 0, "10:00", false, false},
        {"one minute in", 5, 61, "8:59", false, false},
        {"one second left", 5, 599, "0:01", false, false},
        {"over", 5, 600, "5/20", true, true},
        {"long over, none left", 0, 5000, "0/20", true, true},
    };
    for (const Case& c : cases) {
        record().dr_dailyVideoCount = c.count;
        if (c.secondsAgo < 0) {
            record().dr_dailyVideoLastWatchTime = "ready";
        } else {
            StartCooldownSecondsAgo(c.secondsAgo);
        }
        ads->RefreshAdsRemainCount();
        EXPECT_EQ(ads->remainCountUI->text, c.label) << c.name;
        EXPECT_EQ(ads->spt_RewardAds_Video->color == engine::Color::white(), c.white) << c.name;
        EXPECT_EQ(record().dr_dailyVideoLastWatchTime == "ready", c.readyAfter) << c.name;
    }
    record().dr_dailyVideoLastWatchTime = "yesterday-ish";
    ads->RefreshAdsRemainCount();
    EXPECT_EQ(record().dr_dailyVideoLastWatchTime, "ready") << "an unreadable time ends the cooldown";
}

TEST_F(AdsTest, LastViewPaysStartsTheCooldownAndTheLabelGoesToNoneLeftAfterIt) {
    record().dr_dailyVideoCount = 1;
    record().dia = 0;
    // Taken as a baseline because the test checks how many saves the view adds, not the total.
    const int32_t saves = player->SaveRequestCount();
    WatchToTheEnd();
    EXPECT_EQ(record().dia, 10);
    EXPECT_EQ(record().dr_dailyVideoCount, 0);
    EXPECT_NE(record().dr_dailyVideoLastWatchTime, "ready");
    EXPECT_EQ(record().AchRecord[5], 1);
    EXPECT_EQ(OrvelAdsCount(), 1);
    EXPECT_EQ(player->SaveRequestCount(), saves + 1);
    ASSERT_FALSE(popup->queue().empty());
    EXPECT_EQ(popup->queue().back(),
              GetItemPopup::Make_Gid(Text("UI_DEFAULT_084"), "Img_Dia(High)", GameUtil::DiaText(10),
                                     Text("UI_ETC_060"), GameUtil::DiaText(10)));

    // Moving the clock by the full cooldown leaves nothing to wait for, so the next refresh ends
    // it. The first refresh then shows 0/20 and the second, finding "ready" with no views, turns
    // the button gray.
    clock->ServerTime_Offest = clock->ServerTime_Offest.AddSeconds(Ads::kCooldownSeconds);
    ads->RefreshAdsRemainCount();
    EXPECT_EQ(ads->remainCountUI->text, "0/20");
    EXPECT_EQ(ads->spt_RewardAds_Video->color, engine::Color::white());
    ads->RefreshAdsRemainCount();
    EXPECT_EQ(ads->remainCountUI->text, Text("UI_DEFAULT_107"));
    EXPECT_EQ(ads->spt_RewardAds_Video->color, kGray);
}

TEST_F(AdsTest, SkippedFailedRepeatedAndCappedViewsPayNothing) {
    enum class End { Skip, Fail, SecondReport, DeviceCap };
    struct Case {
        End end;
        bool saves;
    };
    for (const Case& c : {Case{End::Skip, false}, Case{End::Fail, false}, Case{End::SecondReport, false},
                          Case{End::DeviceCap, true}}) {
        const int id = static_cast<int>(c.end);
        record().dr_dailyVideoCount = 20;
        record().dr_dailyVideoLastWatchTime = "ready";
        // Rewritten in each round so that the view paid in the SecondReport setup does not count
        // towards a later case. Starting from 26 is enough for the cap to withhold the payment.
        engine::PlayerPrefs::SetInt("OrvelAdsCount", c.end == End::DeviceCap ? 26 : 0);
        // A full view is paid first, so the report sent later is a repeat. The cooldown it started
        // is cleared again because the shared check below expects "ready" to stay untouched.
        if (c.end == End::SecondReport) {
            WatchToTheEnd();
            record().dr_dailyVideoLastWatchTime = "ready";
        }
        // Taken after the setup, so the view paid for SecondReport (20 down to 19) is already part
        // of the baseline.
        const int32_t dia = record().dia, count = record().dr_dailyVideoCount,
                      saves = player->SaveRequestCount();
        engine::LogCapture log;
        switch (c.end) {
            case End::Skip:
                ads->ShowRewardedVideo(), video->Skip();
                break;
            case End::Fail:
                ads->ShowRewardedVideo(), video->Fail("network");
                break;
            case End::SecondReport:
                // Calls the listener directly with no new show before it, so a Finished result
                // alone must not pay.
                ads->OnAdFinished("rewardedVideo", platform::ShowResult::Finished);
                break;
            case End::DeviceCap:
                // The video plays to its end here, yet neither diamonds, views nor cooldown
                // change; the one trace is a save request.
                WatchToTheEnd();
                break;
        }
        EXPECT_EQ(record().dia, dia) << id;
        EXPECT_EQ(record().dr_dailyVideoCount, count) << id;
        EXPECT_EQ(record().dr_dailyVideoLastWatchTime, "ready") << id;
        EXPECT_EQ(player->SaveRequestCount(), saves + (c.saves ? 1 : 0)) << id;
        EXPECT_EQ(log.Contains("The ad did not finish due to an error."), c.end == End::Fail) << id;
    }
}

TEST_F(AdsTest, ShowIsRefusedWithoutViewsOrFillAndIgnoredDuringTheCooldown) {
    record().dr_dailyVideoCount = 0;
    ads->ShowRewardedVideo();
    EXPECT_EQ(notice->Btn_Notice_Text->text, Text("UI_ETC_126"));
    // Closes the notice so that the next refusal has to raise its own, and so that the final check
    // for no notice can hold.
    notice->Notice_Yes();

    record().dr_dailyVideoCount = 3;
    video->SetFill(false);
    ads->ShowRewardedVideo();
    EXPECT_EQ(notice->Btn_Notice_Text->text, Text("UI_NOTICE_004"));
    notice->Notice_Yes();

    video->SetFill(true);
    // Views and fill are both available at this point, so only the running cooldown can stop the
    // show, and it does so without a notice.
    StartCooldownSecondsAgo(30);
    ads->ShowRewardedVideo();
    EXPECT_FALSE(video->IsShowing());
    EXPECT_FALSE(NoticeShown());
}

TEST_F(AdsTest, FiftiethRewardedViewGivesThePetOnce) {
    record().dr_dailyVideoCount = 20;
    // One short of the threshold: the first view makes 50 and gives the pet, the second makes 51
    // and must leave the owned count at 1.
    record().AchRecord[5] = 49;
    ASSERT_EQ(record().EquipArray[Ads::kPetRow], 0);
    WatchToTheEnd();
    EXPECT_EQ(record().EquipArray[Ads::kPetRow], 1);
    const auto& pets = record().List_activePet;
    EXPECT_NE(std::find(pets.begin(), pets.end(), Ads::kPetRow), pets.end());
    record().dr_dailyVideoLastWatchTime = "ready";
    WatchToTheEnd();
    EXPECT_EQ(record().AchRecord[5], 51);
    EXPECT_EQ(record().EquipArray[Ads::kPetRow], 1);
}

TEST_F(AdsTest, PollShowsLoadingAndInitialisesAgainEachSecondWithoutFillButNotWhilePaused) {
    video->SetFill(false);
    const int before = video->initializeCount();
    // A second of float frame steps ends just above zero, and the poll frame itself does not count
    // down: the polls come 42 frames apart.
    RunFrames(42 * 3);
    EXPECT_EQ(ads->remainCountUI->text, "Loading");
    EXPECT_EQ(video->initializeCount(), before + 3);
    EXPECT_EQ(video->gameId(), "game-1");

    combat->isCombatPause = true;
    // 120 frames would be enough for at least two polls, so an unchanged count shows that the
    // pause holds them back.
    RunFrames(40 * 3);
    EXPECT_EQ(video->initializeCount(), before + 3);
    combat->isCombatPause = false;
    video->SetFill(true);
    RunFrames(42);
    EXPECT_EQ(ads->remainCountUI->text, std::to_string(record().dr_dailyVideoCount) + "/20");
}

}  // namespace
}  // namespace shoptest
