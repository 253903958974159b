// Drives the real window loop on SDL's display-less video driver: mouse clicks reach the game as taps
// on the canvas point under them, Esc as the back key, and closing the window ends the loop.

#include "app/desktop_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/scene_renderer.h"
#include "combat/berserker_rage.h"
#include "engine/input.h"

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

    static CommandLine TestLine() {
        CommandLine line;
        line.dataDir = (std::filesystem::temp_directory_path() /
                        ("idlethrow-window-test-" + std::to_string(getpid())))
                           .string();
        return line;
    }
    ~DesktopWindowTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(line.dataDir, ignored);
    }

    CommandLine line = TestLine();
    GameWorld world{line};
    DesktopWindow window{world};
};

TEST_F(DesktopWindowTest, AClickOnTheFieldIsATapShotAndEscIsTheBackKey) {
    ASSERT_TRUE(window.Open());
    Steps(120);  // the first wave has come on

    const engine::Vector2 field = world.fieldTapPoint();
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
