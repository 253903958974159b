// The screenshot mode: half a minute of the real game (title, guest login, tutorial, play) drawn into
// a canvas-sized PNG with no display, showing more than a blank background.

#include "app/screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/game_world.h"
#include "app/headless_runner.h"
#include "app/scene_renderer.h"

namespace {

TEST(ScreenshotTest, WritesACanvasSizedPictureOfThePlayingGame) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("idlethrow-screenshot-test-" + std::to_string(getpid()));
    CommandLine line;
    line.mode = CommandLine::Mode::Screenshot;
    line.seconds = 30;
    line.dataDir = folder.string();
    const std::string file = (folder / "frame.png").string();
    {
        // The world lives only in this block, so it is gone before the picture is read and its
        // data folder removed.
        auto world = GameWorld::Create(line);
        ASSERT_TRUE(world.Ok()) << world.Error();
        HeadlessRunner(*world.Value(), line).Run();
        ASSERT_TRUE(WriteScreenshot(world.Value()->scene(), file));
    }

    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, SceneRenderer::kCanvasWidth);
    EXPECT_EQ(picture->h, SceneRenderer::kCanvasHeight);
    // One known 32-bit format lets each pixel be read as a single number, whatever format the PNG
    // was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    std::set<uint32_t> colours;
    const auto* pixels = static_cast<const uint32_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; y += 8) {
        // Every eighth pixel both ways is enough to count colours. The pitch is in bytes, so y *
        // pitch / 4 gives the index of the row's first pixel.
        for (int x = 0; x < rgba->w; x += 8) colours.insert(pixels[y * rgba->pitch / 4 + x]);
    }
    EXPECT_GT(colours.size(), 10u) << "the HUD, the field and its monsters are drawn";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);
    std::error_code ignored;
    // With an error code the clean-up does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
