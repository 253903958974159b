#include "app/scene_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/placeholder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace {

struct Pixel {
    uint8_t r, g, b;
};

// Draws a scene into a canvas-sized software surface and reads pixels back.
class Canvas {
public:
    Canvas() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, SceneRenderer::kCanvasWidth, SceneRenderer::kCanvasHeight, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Draw(const engine::Scene& scene) {
        TextPainter text(renderer_, TextPainter::FindFont());
        SceneRenderer(renderer_, text).Draw(scene, surface_->w, surface_->h);
        SDL_RenderPresent(renderer_);
    }
    // Canvas coordinates, y up.
    Pixel At(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

uint8_t Byte(float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); }

engine::GameObject* Tile(engine::Scene& scene, const char* sprite, engine::Vector2 at, engine::GameObject* parent) {
    engine::GameObject* object = scene.CreateObject(sprite, parent);
    object->transform().SetLocalPosition({at.x, at.y, 0});
    object->transform().SetSize({100, 100});
    object->AddComponent<engine::Image>()->sprite = sprite;
    return object;
}

TEST(SceneRendererTest, ImagesAreNamedTilesWithFillAndGroupAlpha) {
    engine::Scene scene;
    scene.MakeCurrent();
    Tile(scene, "Monster_A", {200, 300}, nullptr);
    Tile(scene, "Hidden", {400, 300}, nullptr)->SetActive(false);
    engine::GameObject* half = Tile(scene, "Bar", {200, 600}, nullptr);
    half->GetComponent<engine::Image>()->fillAmount = 0.5f;
    engine::GameObject* faded = scene.CreateObject("Faded");
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0;
    Tile(scene, "Under_Faded", {400, 600}, faded);

    Canvas canvas;
    canvas.Draw(scene);

    const engine::Color expected = PlaceholderColour("Monster_A");
    const Pixel inside = canvas.At(190, 310);
    EXPECT_EQ(inside.r, Byte(expected.r));
    EXPECT_EQ(inside.g, Byte(expected.g));
    EXPECT_EQ(inside.b, Byte(expected.b));

    const Pixel background = canvas.At(400, 310);  // the inactive tile is not drawn
    const Pixel fadedOut = canvas.At(400, 600);    // alpha 0 draws nothing
    const Pixel barLeft = canvas.At(170, 600);
    const Pixel barRight = canvas.At(230, 600);     // beyond the half fill
    EXPECT_EQ(background.r, fadedOut.r);
    EXPECT_EQ(barRight.r, background.r);
    const engine::Color bar = PlaceholderColour("Bar");
    EXPECT_EQ(barLeft.g, Byte(bar.g));
}

TEST(SceneRendererTest, WindowPixelsMapToCanvasPoints) {
    // A wide window letterboxes the portrait canvas in its middle.
    const SDL_Rect view = SceneRenderer::Viewport(1440, 1280);
    EXPECT_EQ(view.x, 360);
    EXPECT_EQ(view.w, 720);
    const engine::Vector2 topLeft = SceneRenderer::ToCanvas({360, 0}, 1440, 1280);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 1280);
    const engine::Vector2 middle = SceneRenderer::ToCanvas({225, 400}, 450, 800);
    EXPECT_NEAR(middle.x, 360, 0.01);
    EXPECT_NEAR(middle.y, 640, 0.01);
}

TEST(PlaceholderTest, ColourIsStablePerNameAndDiffersBetweenNames) {
    EXPECT_EQ(PlaceholderColour("Boss_Slime"), PlaceholderColour("Boss_Slime"));
    EXPECT_NE(PlaceholderColour("Boss_Slime"), PlaceholderColour("Boss_Golem"));
}

}  // namespace
