// Drives the real window loop on SDL's display-less video driver: the window runs the start-up from
// its title (a guest login by mouse clicks, the tutorial clicked through), mouse clicks reach the
// game as taps on the canvas point under them, Esc is the back key, and closing the window ends the
// loop.

#include "app/desktop_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <chrono>
#include <functional>
#include <thread>

#include "app/scene_renderer.h"
#include "combat/effects/berserker_rage.h"
#include "combat/player_combat.h"
#include "engine/input.h"
#include "server/server_time.h"
#include "shell/dialog.h"
#include "startup/game_initialize.h"
#include "state/item_table.h"
#include "tests/support/test_folder.h"

namespace {

constexpr float kFrame = 0.025f;

class DesktopWindowTest : public ::testing::Test {
protected:
    DesktopWindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(window.Step(kFrame));
    }
    // Steps until the condition holds, letting the server's replies arrive in wall time.
    bool StepUntil(const std::function<bool()>& condition, int limit = 4000) {
        for (int i = 0; i < limit && !condition(); ++i) {
            if (!window.Step(kFrame)) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // A click at the middle of the named control on screen.
    bool Click(std::string_view name) {
        engine::GameObject* object = Find(name);
        if (object == nullptr) return false;
        const SDL_Point at = WindowPoint(object->transform().worldRect().center());
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        PushMouse(SDL_MOUSEBUTTONUP, at);
        return window.Step(kFrame) && window.Step(kFrame);
    }
    engine::GameObject* Find(std::string_view name) const {
        std::function<engine::GameObject*(engine::GameObject*)> in = [&](engine::GameObject* o) {
            if (!o->activeInHierarchy()) return static_cast<engine::GameObject*>(nullptr);
            if (o->name() == name) return o;
            for (engine::GameObject* child : o->children()) {
                if (engine::GameObject* found = in(child)) return found;
            }
            return static_cast<engine::GameObject*>(nullptr);
        };
        for (engine::GameObject* root : world->scene().roots()) {
            if (engine::GameObject* found = in(root)) return found;
        }
        return nullptr;
    }

    // The window point over a canvas point (the canvas fills the 450 x 800 window).
    SDL_Point WindowPoint(engine::Vector2 canvas) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.window(), &w, &h);
        const float scale = static_cast<float>(w) / SceneRenderer::kCanvasWidth;
        return {static_cast<int>(canvas.x * scale),
                static_cast<int>((SceneRenderer::kCanvasHeight - canvas.y) * scale)};
    }

    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void PushMouse(Uint32 type, SDL_Point at) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = at.x;
        event.button.y = at.y;
        Push(event);
    }

    CommandLine TestLine() const {
        CommandLine made;
        made.dataDir = folder.path().string();
        return made;
    }

    testsupport::TestFolder folder;
    CommandLine line = TestLine();
    std::unique_ptr<GameWorld> world = std::move(GameWorld::Create(line).Value());
    DesktopWindow window{*world};
};

TEST_F(DesktopWindowTest, TheWindowRunsTheStartUpThenAClickIsATapShotAndEscIsTheBackKey) {
    ASSERT_TRUE(window.Open());
    const GameInitialize* init = GameInitialize::Instance();
    // Time and version check: the live guest button shows, then its click and the warning's confirm.
    ASSERT_TRUE(StepUntil([this] { return Find("Spt_AppleLogin_Real") != nullptr; }));
    EXPECT_TRUE(ServerTime::I()->isSet()) << "the time check was answered";
    ASSERT_TRUE(Click("Spt_AppleLogin_Real"));
    ASSERT_TRUE(Click("Btn_GuestConfirm"));
    // Table download, the new player's first save, entering with the tutorial clicked through.
    ASSERT_TRUE(StepUntil([&] {
        if (Dialog::i()->isCoPlay) {
            PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint({360, 300}));
            PushMouse(SDL_MOUSEBUTTONUP, WindowPoint({360, 300}));
        }
        return init->isEntered();
    }));
    EXPECT_EQ(init->loginType, GameInitialize::kLoginGuest);
    EXPECT_FALSE(ItemTable::Instance()->equip_list.empty()) << "the tables came from the server";
    // A wave is on the field (no stage start or clear running).
    const PlayerCombat* combat = PlayerCombat::Instance();
    ASSERT_TRUE(StepUntil([combat] { return !combat->isStageInitialize && !combat->isStageClearAnimate; }));

    const engine::Vector2 field = world->fieldTapPoint();
    BerserkerRage* rage = BerserkerRage::Instance();
    ASSERT_NE(rage, nullptr);
    const float before = rage->value;
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(field));
    Steps(1);
    EXPECT_TRUE(engine::Input::GetPointerDown());
    EXPECT_TRUE(engine::Input::GetPointer());
    EXPECT_NEAR(engine::Input::pointerPosition().x, field.x, 2);
    EXPECT_NEAR(engine::Input::pointerPosition().y, field.y, 2);
    EXPECT_GE(rage->value, before + 1) << "the tap threw a shot, which fills the rage gauge";

    PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(field));
    Steps(1);
    EXPECT_FALSE(engine::Input::GetPointer());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    Steps(1);
    EXPECT_TRUE(engine::Input::backKeyDown());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(window.Step(kFrame));
}

}  // namespace
