// Playing a script in frames of 40 a second: each step in the first frame whose end reaches its
// seconds, one pointer step a frame, holds for their duration, the back key, and a dump of what the
// frame drew.

#include "app/script_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/file_io.h"
#include "platform/json.h"
#include "tests/support/test_folder.h"

namespace {

constexpr int kFramesPerSecond = 40;

// Notes, each frame, the frame's number with the pointer and key state the frame reads.
class InputLog : public engine::Component {
  public:
    std::vector<int> downs, held, backs;
    int frame = 0;

  protected:
    void Update() override {
        ++frame;
        if (engine::Input::GetPointerDown()) downs.push_back(frame);
        if (engine::Input::GetPointer()) held.push_back(frame);
        if (engine::Input::backKeyDown()) backs.push_back(frame);
    }
};

class ScriptPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Input::Reset(); }

    // Plays the script for that many frames.
    void Play(const std::string& text, int frames) {
        auto steps = ParseScript(text);
        ASSERT_TRUE(steps) << steps.Error();
        ScriptPlayer player(std::move(steps.Value()), [this](bool paused) {
            pauses.push_back({log->frame + 1, paused});
        });
        for (int frame = 1; frame <= frames; ++frame) {
            const double end = static_cast<double>(frame) / kFramesPerSecond;
            player.BeforeFrame(end);
            scene.Frame(1.0f / kFramesPerSecond);
            player.AfterFrame(scene, end);
        }
        failures = player.failures();
    }

    engine::Scene scene;
    InputLog* log = scene.CreateObject("Log")->AddComponent<InputLog>();
    int failures = 0;
    // The pause notices with the frame they came before.
    std::vector<std::pair<int, bool>> pauses;
};

TEST_F(ScriptPlayerTest, StepsRunInTheFirstFrameReachingTheirSeconds) {
    Play("0 tap 10 10\n0.1 tap 10 10\n0.1 tap 20 20\n0.11 key back\n1 key back\n", 60);
    // 0 s: the first frame; 0.1 s: the frame ending at 0.1 s (the 4th), the second tap of that time in the
    // next; 0.11 s: the 5th frame, which ends at 0.125 s.
    EXPECT_EQ(log->downs, (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(log->backs, (std::vector<int>{5, 40}));
}

TEST_F(ScriptPlayerTest, PauseAndResumeStepsGiveTheAppsPauseNoticeBeforeTheirFrame) {
    Play("0.5 pause\n0.5 tap 10 10\n1 resume\n1 pause\n1.2 resume\n", 60);
    EXPECT_EQ(pauses, (std::vector<std::pair<int, bool>>{{20, true}, {40, false}, {40, true}, {48, false}}));
    EXPECT_EQ(log->downs, (std::vector<int>{20})) << "a tap beside a pause keeps its frame";
}

TEST_F(ScriptPlayerTest, AHoldKeepsThePointerDownForItsDuration) {
    Play("0.5 hold 100 100 0.25\n1 tap 100 100\n", 60);
    std::vector<int> expected;
    for (int frame = 20; frame < 30; ++frame) expected.push_back(frame);
    EXPECT_EQ(log->held, expected) << "held from 0.5 s for a quarter second: ten frames";
    EXPECT_EQ(log->downs, (std::vector<int>{20, 40}));
}

TEST_F(ScriptPlayerTest, ADumpAfterATapShowsWhatTheTapChanged) {
    testsupport::TestFolder folder;
    engine::GameObject* open = scene.CreateObject("Btn_Open");
    open->transform().SetPosition(engine::Vector3{100, 100, 0});
    open->AddComponent<engine::Image>();
    engine::GameObject* panel = scene.CreateObject("Panel");
    panel->AddComponent<engine::Image>();
    panel->SetActive(false);
    open->AddComponent<engine::Button>()->onClick.AddListener([panel] { panel->SetActive(true); });

    const std::string before = (folder / "before.json").string();
    const std::string after = (folder / "after.json").string();
    Play("1 ui " + before + "\n1 tap 100 100\n1 ui " + after + "\n2 ui /nonexistent/folder/x.json\n", 80);

    const auto Paths = [](const std::string& file) {
        auto text = platform::ReadWholeFile(file);
        EXPECT_TRUE(text) << file;
        auto json = platform::ParseJson(text.ValueOr("{}"));
        EXPECT_TRUE(json) << json.Error();
        std::vector<std::string> paths;
        if (json) {
            for (const platform::Json& e : json.Value()["elements"]) paths.push_back(e["path"]);
        }
        return std::pair{json ? json.Value()["seconds"].get<double>() : -1.0, paths};
    };
    EXPECT_EQ(Paths(before), (std::pair{1.0, std::vector<std::string>{"Btn_Open"}}));
    EXPECT_EQ(Paths(after), (std::pair{1.025, std::vector<std::string>{"Btn_Open", "Panel"}}))
        << "the tap after the first dump waits for the next frame; the dump after it sees the panel";
    EXPECT_EQ(failures, 1) << "a dump that cannot be written is counted";
}

}  // namespace
