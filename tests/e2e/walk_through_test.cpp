// A new player's walk through every menu panel, in each of the five languages: from a fresh data folder
// she enters as a guest, picks the language, plays to the first boss and opens each panel from its
// menu button. The UI dump of the main screen and of each open panel must show every control inside the
// canvas and reached by a tap at its centre, and every text inside its box; the back key closes each
// panel. Every offending element is reported by its path.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/scene_renderer.h"
#include "app/ui_dump.h"
#include "combat/enemy_receiver.h"
#include "combat/player_combat.h"
#include "engine/ui/tap_dispatcher.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "startup/db_connect_black.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

constexpr int32_t kFirstBossStage = 5;
constexpr engine::Vector2 kField{460, 620};
constexpr int kFieldTapFrames = 8;  // five taps a second
constexpr float kPlayLimit = 900;
// A panel gets this many frames to open and fill itself, each followed by a short wall-time pause so
// that the local server's replies (mail, ranking) arrive as they would while a player looks.
constexpr int kSettleFrames = 40;
constexpr auto kSettlePause = std::chrono::milliseconds(1);
constexpr std::string_view kMenuButtons = "Canvas/Layer_Menu/MenuBar/Btn_";
constexpr std::string_view kCanvas = "Canvas/";
// Upgrade, codex, rebirth, dungeon, goals, daily, mail, shop, ranking, settings.
constexpr size_t kMenuPanels = 10;
// A menu button may answer with a message box instead of its panel (the ranking, for a guest).
constexpr std::string_view kMessageBoxes = "Canvas/Layer_Notices/";

bool InsideCanvas(const engine::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= SceneRenderer::kCanvasWidth &&
           r.y + r.height <= SceneRenderer::kCanvasHeight;
}

std::string Describe(const engine::Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + ", " + std::to_string(static_cast<int>(r.height)) + "]";
}

// What is wrong with one element, or nothing.
std::vector<std::string> Faults(const engine::Scene& scene, const UiElement& e) {
    std::vector<std::string> faults;
    if (e.interactable && !InsideCanvas(e.rect)) faults.push_back("outside the canvas at " + Describe(e.rect));
    if (e.interactable && !e.topmost) {
        const engine::GameObject* hit = engine::TapDispatcher::TopmostTarget(scene, e.rect.center());
        faults.push_back("covered at its centre by " + (hit ? UiDump::PathOf(*hit) : std::string("nothing")));
    }
    if (!e.fits) faults.push_back("text \"" + e.text + "\" does not fit " + Describe(e.rect));
    return faults;
}

class WalkThrough : public ::testing::TestWithParam<const char*> {
  protected:
    // Notes a fault of a panel (or of the main screen) once, however many looks find it.
    void Note(const std::string& panel, const std::string& fault) {
        std::vector<std::string>& noted = faults_[panel];
        if (std::find(noted.begin(), noted.end(), fault) == noted.end()) noted.push_back(fault);
    }

    // Notes every fault of the shown elements under the prefix; false when no control shows there.
    bool Check(const std::string& panel, std::string_view prefix) {
        bool anyControl = false;
        for (const UiElement& e : dump_.Collect(game_.scene())) {
            if (!e.path.starts_with(prefix)) continue;
            anyControl = anyControl || e.interactable;
            for (const std::string& fault : Faults(game_.scene(), e)) Note(panel, e.path + ": " + fault);
        }
        return anyControl;
    }

    bool ShowsUnder(std::string_view prefix) { return !ShownBox(prefix).empty(); }

    // The path of the first object shown under the prefix's layer ("Canvas/Layer_Notices/Notice/"),
    // or nothing.
    std::string ShownBox(std::string_view layer) {
        for (const UiElement& e : dump_.Collect(game_.scene())) {
            if (!e.path.starts_with(layer)) continue;
            const size_t end = e.path.find('/', layer.size());
            return end == std::string::npos ? e.path + "/" : e.path.substr(0, end + 1);
        }
        return {};
    }

    void Settle() {
        for (int i = 0; i < kSettleFrames; ++i) PacedFrame();
    }

    // The network cover a panel shows while it asks the server; false when it is still up after the
    // settling frames.
    bool UntilTheServerAnswers() {
        for (int i = 0; i < kSettleFrames && DBConnectBlack::Covered(); ++i) PacedFrame();
        return !DBConnectBlack::Covered();
    }

    void PacedFrame() {
        game_.Run(testsupport::GameDriver::kFrame);
        std::this_thread::sleep_for(kSettlePause);
    }

    void PlayToTheFirstBoss() {
        const PlayerData* player = PlayerData::Instance();
        const PlayerCombat* combat = PlayerCombat::Instance();
        int frames = 0;
        ASSERT_TRUE(game_.RunUntil(
            [&] {
                if (++frames % kFieldTapFrames == 0) game_.TapAt(kField);
                return player->saveData().stage >= kFirstBossStage && combat->boss != nullptr &&
                       combat->boss->gameObject()->activeInHierarchy();
            },
            kPlayLimit))
            << "the first boss never stood on the field";
    }

    // Opens the panel of a menu button, looks at it right after the tap (or once the server answered
    // the panel's request) and once it has filled, and closes it with the back key.
    void WalkPanel(const UiElement& button) {
        const std::string role = button.path.substr(kMenuButtons.size());
        engine::GameObject* window = DrawView_Data::I()->Find(role);
        ASSERT_NE(window, nullptr) << role;
        game_.TapAt(button.rect.center());
        std::string panel = UiDump::PathOf(*window) + "/";
        if (!window->activeInHierarchy()) {
            panel = ShownBox(kMessageBoxes);
            if (panel.empty()) {
                Note(role, "the menu button opens neither its panel nor a message");
                return;
            }
        }
        if (!UntilTheServerAnswers()) Note(role, "the network cover stays over the panel");
        if (!Check(role, panel)) Note(role, "the panel shows no control right after the tap");
        Settle();
        Check(role, panel);
        game_.Back();
        Settle();
        if (ShowsUnder(panel)) {
            Note(role, "the back key does not close " + panel);
            CloseByItsButton(panel);
        }
    }

    // After a fault the walk goes on from the main screen: the exit box the back key may have opened
    // over the panel is cancelled, and the panel's last button reached is tapped.
    void CloseByItsButton(std::string_view prefix) {
        if (game_.Reaches("Btn_GameExit_NO")) game_.Tap("Btn_GameExit_NO");
        const std::vector<UiElement> shown = dump_.Collect(game_.scene());
        const auto last = std::find_if(shown.rbegin(), shown.rend(), [&](const UiElement& e) {
            return e.path.starts_with(prefix) && e.kind == "button" && e.interactable && e.topmost;
        });
        if (last != shown.rend()) game_.TapAt(last->rect.center());
        Settle();
    }

    testsupport::TestFolder folder_;
    testsupport::GameDriver game_{{.dataDir = folder_.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window,
                                   .seed = 1}};
    UiDump dump_;
    std::map<std::string, std::vector<std::string>> faults_;  // by panel
};

TEST_P(WalkThrough, EveryPanelOpensReadableAndReachableAndClosesWithTheBackKey) {
    const std::string language = GetParam();
    ASSERT_TRUE(game_.ok()) << game_.error();
    ASSERT_TRUE(game_.EnterAsGuest());
    // What a language button does.
    LocalizationUpdateComponentText::i()->SetLanguage(language);
    Settle();
    ASSERT_EQ(Localization::language(), language);
    PlayToTheFirstBoss();

    Check("main screen", kCanvas);
    std::vector<UiElement> menuButtons;
    for (const UiElement& e : dump_.Collect(game_.scene())) {
        if (e.kind == "button" && e.path.starts_with(kMenuButtons)) menuButtons.push_back(e);
    }
    EXPECT_GE(menuButtons.size(), kMenuPanels) << "every menu panel has its button";
    for (const UiElement& button : menuButtons) WalkPanel(button);

    std::string report;
    size_t count = 0;
    for (const auto& [panel, noted] : faults_) {
        for (const std::string& fault : noted) report += "\n  " + language + " " + panel + ": " + fault;
        count += noted.size();
    }
    EXPECT_TRUE(faults_.empty()) << count << " faults:" << report;
}

INSTANTIATE_TEST_SUITE_P(FiveLanguages, WalkThrough, ::testing::Values("KR", "JP", "EN", "CHT", "CHS"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
