// The desktop video service: a shown video runs its time and finishes, or is skipped or fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/local_rewarded_video.h"

namespace {

using platform::ShowResult;

// Turns errors, starts and ends into lines of text in the order they arrive. The result is written
// as its number; the cases below expect 2 for a video that ran out, 1 for a skipped one and 0 for
// a failed one.
struct Listener : platform::RewardedVideoListener {
    void OnAdReady(std::string_view) override {}
    void OnAdError(std::string_view message) override { events.push_back("error " + std::string(message)); }
    void OnAdStarted(std::string_view placement) override {
        events.push_back("started " + std::string(placement));
    }
    void OnAdFinished(std::string_view, ShowResult result) override {
        events.push_back("finished " + std::to_string(static_cast<int>(result)));
    }
    std::vector<std::string> events;
};

TEST(LocalRewardedVideo, VideoNeedsInitialisationAndFillThenEndsAsToldByTheCase) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*act)(platform::LocalRewardedVideo&);
        std::vector<std::string> events;
    };
    // Times are for a video of 5 seconds. Polling 2.0 and 2.9 gives 4.9, still running, and 0.1
    // more reaches the end. In the skipped case the later poll of 10 must not add a second finish.
    const std::vector<Case> cases = {
        {"runs its time",
         [](auto& v) { v.Poll(2.0), v.Poll(2.9), v.Poll(0.1); },
         {"started p", "finished 2"}},
        {"not yet over", [](auto& v) { v.Poll(4.9); }, {"started p"}},
        {"skipped", [](auto& v) { v.Skip(), v.Poll(10); }, {"started p", "finished 1"}},
        {"failed", [](auto& v) { v.Fail("x"); }, {"started p", "error x", "finished 0"}},
    };
    for (const Case& c : cases) {
        platform::LocalRewardedVideo video(5.0);
        Listener listener;
        video.AddListener(&listener);
        // Readiness depends on Initialize, so it is checked on both sides of that call.
        EXPECT_FALSE(video.IsReady("p")) << c.name;
        video.Initialize("game", true);
        ASSERT_TRUE(video.IsReady("p")) << c.name;
        video.Show("p");
        EXPECT_TRUE(video.IsShowing()) << c.name;
        c.act(video);
        EXPECT_EQ(listener.events, c.events) << c.name;
    }
}

TEST(LocalRewardedVideo, WithoutFillNothingShowsAndARemovedListenerHearsNothing) {
    platform::LocalRewardedVideo video;
    Listener listener, removed;
    video.AddListener(&listener);
    video.AddListener(&removed);
    video.RemoveListener(&removed);
    video.Initialize("game", false);
    // With no fill, Show reports an error and starts nothing, so neither a start nor a finish
    // follows.
    video.SetFill(false);
    EXPECT_FALSE(video.IsReady("p"));
    video.Show("p");
    EXPECT_FALSE(video.IsShowing());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"error no video ready"}));
    EXPECT_TRUE(removed.events.empty());
}

}  // namespace
