// The window and the screenshot mode draw the same picture: the game entered and played a few seconds in
// the real window loop (SDL's display-less driver, the window at the canvas size), and the screenshot of
// that same frame agree pixel for pixel, but for the few pixels of icons the window had rasterised at an
// animation's size step.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/desktop_window.h"
#include "app/scene_renderer.h"
#include "app/screenshot.h"
#include "engine/input.h"
#include "startup/game_initialize.h"
#include "tests/support/test_folder.h"

namespace {

constexpr float kFrame = 0.025f;
constexpr int kEnterFrames = 40 * 60;
constexpr int kWindowFrames = 40 * 3;
// Pixels whose channels differ by more than this count as different.
constexpr int kChannelSlack = 8;
constexpr double kDifferentShare = 0.005;

struct Surface {
    SDL_Surface* surface;
    explicit Surface(SDL_Surface* s) : surface(s) {}
    ~Surface() {
        if (surface) SDL_FreeSurface(surface);
    }
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

bool Differ(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xff);
        const int cb = static_cast<int>((b >> shift) & 0xff);
        if (std::abs(ca - cb) > kChannelSlack) return true;
    }
    return false;
}

TEST(WindowPictureTest, TheWindowShowsWhatTheScreenshotOfTheSameFrameShows) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TestFolder folder;
    CommandLine line;
    line.mode = CommandLine::Mode::Screenshot;  // the guest start-up runs by itself
    line.dataDir = folder.path().string();
    auto made = GameWorld::Create(line);
    ASSERT_TRUE(made.Ok()) << made.Error();
    GameWorld& world = *made.Value();
    const std::string shot = (folder.path() / "shot.png").string();
    {
        DesktopWindow window(world);
        ASSERT_TRUE(window.Open());
        SDL_SetWindowSize(window.window(), SceneRenderer::kCanvasWidth, SceneRenderer::kCanvasHeight);
        // The start-up and the tutorial undrawn, then a few seconds of taps in the window.
        for (int frame = 1; frame <= kEnterFrames && !(GameInitialize::Instance()->isEntered() && !world.isTalking());
             ++frame) {
            world.WaitForReplies();
            if (frame % 8 == 0) engine::Input::PressPointer(world.fieldTapPoint());
            world.scene().Frame(kFrame);
        }
        ASSERT_TRUE(GameInitialize::Instance()->isEntered());
        for (int frame = 1; frame <= kWindowFrames; ++frame) {
            if (frame % 8 == 0) engine::Input::PressPointer(world.fieldTapPoint());
            ASSERT_TRUE(window.Step(kFrame));
        }
        engine::Input::ReleasePointer();
        ASSERT_TRUE(window.Step(kFrame));

        SDL_Surface* shown = SDL_GetWindowSurface(window.window());
        ASSERT_NE(shown, nullptr) << SDL_GetError();
        ASSERT_EQ(shown->w, SceneRenderer::kCanvasWidth);
        ASSERT_EQ(shown->h, SceneRenderer::kCanvasHeight);
        const Surface onScreen(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0));
        ASSERT_TRUE(WriteScreenshot(world.scene(), shot));
        const Surface loaded(IMG_Load(shot.c_str()));
        ASSERT_NE(loaded.surface, nullptr) << IMG_GetError();
        const Surface inFile(SDL_ConvertSurfaceFormat(loaded.surface, SDL_PIXELFORMAT_ARGB8888, 0));
        ASSERT_EQ(inFile.surface->w, shown->w);
        ASSERT_EQ(inFile.surface->h, shown->h);

        int different = 0;
        for (int y = 0; y < shown->h; ++y) {
            for (int x = 0; x < shown->w; ++x) different += Differ(onScreen.At(x, y), inFile.At(x, y)) ? 1 : 0;
        }
        EXPECT_LT(different, kDifferentShare * shown->w * shown->h)
            << different << " of " << shown->w * shown->h << " pixels differ";
    }
    world.Shutdown();
}

}  // namespace
