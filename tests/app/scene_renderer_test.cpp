/*
 * Draws small scenes off screen and compares single pixels with the colours expected there. A test
 * builds its scene with Tile, draws it through Canvas into a software surface and reads points
 * back in canvas coordinates. Tests that need icons first install the fixture set and a mapping
 * through PicturesTest; the others use an empty set, so names come out as placeholder tiles. The
 * icon cache and the window mapping are also tested directly, without a scene.
 */
#include "app/scene_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/placeholder.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/app/picture_fixture.h"
#include "tests/support/test_folder.h"

namespace {

struct Pixel {
    uint8_t r, g, b;
    friend bool operator==(Pixel, Pixel) = default;
};

// Draws a scene into a canvas-sized software surface and reads pixels back.
class Canvas {
public:
    // Canvas keeps only a reference to the pictures, so the set passed in must outlive it.
    explicit Canvas(const SpritePictures::Installed& pictures) : pictures_(pictures) {
        // RGBA32 lays the bytes out as red, green, blue, alpha on any byte order, which is what At
        // relies on when it reads p[0] to p[2].
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, SceneRenderer::kCanvasWidth, SceneRenderer::kCanvasHeight, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~Canvas() {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Draw(const engine::Scene& scene) {
        TextPainter text(renderer_, TextPainter::FindFont());
        SceneRenderer(renderer_, text, pictures_).Draw(scene, surface_->w, surface_->h);
        // SDL may queue draw commands; presenting carries them out, so the surface holds the
        // finished picture before At reads it.
        SDL_RenderPresent(renderer_);
    }
    // Canvas coordinates, y up.
    Pixel At(int x, int y) const {
        // The surface stores its top row first, so y is flipped: with a height of 1280, y 0 reads
        // row 1279 and y 310 reads row 969. The pitch is in bytes, as is the step of 4 per pixel.
        // There is no range check, so x and y must lie on the canvas.
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    const SpritePictures::Installed& pictures_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 becomes 128, not 127. The
// value must lie between 0 and 1.
uint8_t Byte(float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); }

Pixel Of(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b)}; }

// A 100 x 100 image centred at `at`.
engine::GameObject* Tile(engine::Scene& scene, const char* sprite, engine::Vector2 at,
                         engine::GameObject* parent = nullptr) {
    engine::GameObject* object = scene.CreateObject(sprite, parent);
    // The position is relative to the parent, so a tile under a layer at (360, 640) is placed from
    // that point.
    object->transform().SetLocalPosition({at.x, at.y, 0});
    object->transform().SetSize({100, 100});
    object->AddComponent<engine::Image>()->sprite = sprite;
    return object;
}

const SpritePictures::Installed& NoPictures() {
    // Static, because Canvas holds on to the reference after this call returns.
    static const SpritePictures::Installed none;
    return none;
}

// The fixture set with a mapping over it.
class PicturesTest : public ::testing::Test {
protected:
    // The icon files must be in the folder before Load runs, as Load looks for them there. The
    // result goes into a member, so it lives as long as any Canvas made in the test body.
    void Install(std::string_view pictures) {
        apptest::InstallFixtureSet(folder.path());
        installed = SpritePictures::Load(apptest::FixtureMapping(pictures), folder.path());
    }
    testsupport::TestFolder folder;
    SpritePictures::Installed installed;
};

TEST(SceneRendererTest, NamesWithoutPicturesArePlainTilesWithFillAndGroupAlpha) {
    engine::Scene scene;
    scene.MakeCurrent();
    Tile(scene, "Monster_A", {200, 300});
    Tile(scene, "Hidden", {400, 300})->SetActive(false);
    engine::GameObject* half = Tile(scene, "Bar", {200, 600});
    // The bar spans x 150 to 250, so half a fill ends at 200: 170 is inside it and 230 is past it.
    half->GetComponent<engine::Image>()->fillAmount = 0.5f;
    engine::GameObject* faded = scene.CreateObject("Faded");
    // The alpha sits on the parent only, so the child's tile vanishes only if the group's alpha is
    // passed down.
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0;
    Tile(scene, "Under_Faded", {400, 600}, faded);

    Canvas canvas(NoPictures());
    canvas.Draw(scene);

    const Pixel tile = Of(PlaceholderColour("Monster_A"));
    EXPECT_EQ(canvas.At(190, 310), tile);
    // The sprite's name is not written on its tile: the lower band where a label would sit is plain.
    for (int x = 165; x <= 235; x += 5) EXPECT_EQ(canvas.At(x, 262), tile) << "x " << x;

    // This one reading is the reference for the other empty spots below.
    const Pixel background = canvas.At(400, 310);  // the inactive tile is not drawn
    EXPECT_NE(background, tile);
    EXPECT_EQ(canvas.At(400, 600), background) << "alpha 0 draws nothing";
    EXPECT_EQ(canvas.At(170, 600), Of(PlaceholderColour("Bar")));
    EXPECT_EQ(canvas.At(230, 600), background) << "beyond the half fill";
}

TEST(SceneRendererTest, WindowPixelsMapToCanvasPoints) {
    // A wide window letterboxes the portrait canvas in its middle.
    const SDL_Rect view = SceneRenderer::Viewport(1440, 1280);
    EXPECT_EQ(view.x, 360);
    EXPECT_EQ(view.w, 720);
    // Window y runs down and canvas y runs up, so the top left corner of the view is (0, 1280).
    const engine::Vector2 topLeft = SceneRenderer::ToCanvas({360, 0}, 1440, 1280);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 1280);
    // 450 x 800 has the canvas's proportions at a scale of 0.625, so there are no bars and the
    // window's middle is the canvas's middle.
    const engine::Vector2 middle = SceneRenderer::ToCanvas({225, 400}, 450, 800);
    EXPECT_NEAR(middle.x, 360, 0.01);
    EXPECT_NEAR(middle.y, 640, 0.01);
}

TEST(PlaceholderTest, ColourIsStablePerNameAndDiffersBetweenNames) {
    EXPECT_EQ(PlaceholderColour("Boss_Slime"), PlaceholderColour("Boss_Slime"));
    EXPECT_NE(PlaceholderColour("Boss_Slime"), PlaceholderColour("Boss_Golem"));
}

TEST_F(PicturesTest, PicturesDrawTheirIconsTilesFramesAndScenes) {
    // Both stops of the sky and of the ground are equal, which makes the gradients flat and lets
    // the checks name exact colours.
    Install(R"("Red": {"icon": "fx:red"},
               "Blue": {"icon": "fx:red", "tint": "#0000ff"},
               "Green": {"icon": "fx:plain", "colour": "#00ff00"},
               "Tile": {"icon": "fx:red", "fill": "#204060", "inset": 0.3},
               "Framed": {"border": "#ffff00"},
               "Wide": {"icon": "fx:wide"},
               "Banner": {"icon": "fx:red", "fill": "#204060", "caption": "HH"},
               "Scene": {"sky": ["#0000ff", "#0000ff"], "ground": ["#00ff00", "#00ff00"], "horizon": 0.5})");
    engine::Scene scene;
    scene.MakeCurrent();
    Tile(scene, "Red", {100, 1100});
    Tile(scene, "Blue", {250, 1100});
    Tile(scene, "Green", {400, 1100});
    Tile(scene, "Tile", {550, 1100});
    Tile(scene, "Framed", {100, 900});
    Tile(scene, "Wide", {250, 900});
    engine::GameObject* grey = Tile(scene, "Red", {400, 900});
    grey->GetComponent<engine::Image>()->effectEnabled = true;
    engine::GameObject* backdrop = Tile(scene, "Scene", {360, 400});
    backdrop->transform().SetSize({200, 400});
    engine::GameObject* banner = Tile(scene, "Banner", {360, 700});
    banner->transform().SetSize({400, 100});

    Canvas canvas(installed);
    canvas.Draw(scene);

    EXPECT_EQ(canvas.At(100, 1100), (Pixel{255, 0, 0}));
    const Pixel blue = canvas.At(250, 1100);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 60) << "the tint takes the hue, the icon keeps its value";
    EXPECT_EQ(canvas.At(400, 1100), (Pixel{0, 255, 0})) << "a white icon takes the colour";
    EXPECT_EQ(canvas.At(550, 1100), (Pixel{255, 0, 0}));
    // The tile starts at x 500, so 515 lies in the margin that the inset leaves, while 550 above
    // is the icon's middle.
    EXPECT_EQ(canvas.At(515, 1100), (Pixel{0x20, 0x40, 0x60})) << "the tile shows around the inset icon";
    EXPECT_EQ(canvas.At(52, 900), (Pixel{255, 255, 0})) << "the frame runs along the edge";
    EXPECT_NE(canvas.At(100, 900), (Pixel{255, 255, 0})) << "and leaves the inside";
    EXPECT_EQ(canvas.At(250, 900), (Pixel{0, 255, 0}));
    // The wide icon is half as high as it is wide, so in a 100 x 100 tile centred at y 900 it
    // covers 875 to 925, and 940 lies above it.
    EXPECT_NE(canvas.At(250, 940), (Pixel{0, 255, 0})) << "the wide icon keeps its proportions";
    const Pixel greyed = canvas.At(400, 900);
    EXPECT_TRUE(greyed.r == greyed.g && greyed.g == greyed.b) << "an unavailable item is drawn grey";
    // The banner spans x 160 to 560 and is 100 high; 210 is the middle of a 100 x 100 square at
    // its left end.
    EXPECT_EQ(canvas.At(210, 700), (Pixel{255, 0, 0})) << "a captioned picture's icon stands at its left end";
    int letters = 0;
    // Only pure white counts, so the blended edges of the letters are passed over. The row is the
    // banner's middle, where the strokes of HH cross it.
    for (int x = 260; x <= 460; ++x) letters += canvas.At(x, 700) == Pixel{255, 255, 255} ? 1 : 0;
    EXPECT_GT(letters, 4) << "white letters across the banner's middle";
    EXPECT_EQ(canvas.At(540, 700), (Pixel{0x20, 0x40, 0x60})) << "and the tile past the words";
    // The backdrop spans y 200 to 600, so a horizon of 0.5 lies at y 400, with 550 above it and
    // 250 below.
    EXPECT_EQ(canvas.At(360, 550), (Pixel{0, 0, 255})) << "sky";
    EXPECT_EQ(canvas.At(360, 250), (Pixel{0, 255, 0})) << "ground";
}

TEST_F(PicturesTest, IconsAreRasterisedAtTheirBoxAndSteppedWhileTheyChangeSize) {
    Install(R"("Red": {"icon": "fx:red"}, "Wide": {"icon": "fx:wide"})");
    Canvas canvas(installed);
    SpritePictures pictures(canvas.renderer(), installed);
    auto size = [](SpritePictures::Drawn drawn) {
        int w = 0, h = 0;
        SDL_QueryTexture(drawn.texture, nullptr, nullptr, &w, &h);
        return std::pair{w, h};
    };
    const Picture& red = *pictures.Find("Red");
    // Kept as the reference for the checks that follow: the same texture pointer means the cached
    // icon was used again, another one means a separate entry.
    SDL_Texture* first = pictures.Icon(red, 30, 30, false).texture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(size(pictures.Icon(red, 30, 30, false)), (std::pair{30, 30})) << "drawn at its own size";
    EXPECT_EQ(pictures.Icon(red, 30, 30, false).texture, first) << "and kept";
    EXPECT_NE(pictures.Icon(red, 30, 30, true).texture, first) << "the grey one is a texture of its own";
    // Both 44 and 36 degrees come to the 40 degree step and so share a texture. The diagonal of 30
    // x 30 is about 42.4, rounded up to 43.
    const SpritePictures::Drawn turned = pictures.Icon(red, 30, 30, false, 44);
    EXPECT_EQ(size(turned), (std::pair{43, 43})) << "turned to 40 degrees, in a square as wide as the diagonal";
    EXPECT_EQ(pictures.Icon(red, 30, 30, false, 36).texture, turned.texture) << "the same angle step";
    EXPECT_EQ(size(pictures.Icon(*pictures.Find("Wide"), 30, 30, false)), (std::pair{30, 15}))
        << "a wide icon keeps its proportions inside the box";

    // Growing frame by frame, it is rasterised at the size steps, not at every size.
    for (int frame = 0; frame < 20; ++frame) pictures.BeginFrame();
    for (int pixels = 31; pixels <= 40; ++pixels) {
        pictures.BeginFrame();
        const SpritePictures::Drawn growing = pictures.Icon(red, pixels, pixels, false);
        // The first size, 31, is rasterised exactly. The changes after it get their step, so 33 to
        // 40 all come out 48 wide, and at 40 the scale is 40 / 48.
        EXPECT_EQ(size(growing).first, pixels == 31 ? 31 : SpritePictures::SizeStep(pixels)) << pixels;
        EXPECT_FLOAT_EQ(static_cast<float>(size(growing).first) * growing.scale, static_cast<float>(pixels))
            << "drawn scaled to its box";
    }
    for (int frame = 0; frame < 20; ++frame) pictures.BeginFrame();
    EXPECT_EQ(size(pictures.Icon(red, 40, 40, false)), (std::pair{40, 40})) << "settled, it gets its own size";

    // Sizes round up to a step, and the steps lie further apart as they grow: 9 gives 16 and 129
    // gives 160. The last pair shows the upper limit of 1024.
    const std::pair<int, int> steps[] = {{1, 8}, {8, 8}, {9, 16}, {33, 48}, {129, 160}, {600, 640}, {5000, 1024}};
    for (const auto& [pixels, step] : steps) EXPECT_EQ(SpritePictures::SizeStep(pixels), step) << pixels;
}

TEST_F(PicturesTest, WithoutTheIconSetsNamesArePlainTilesAndOneWarningSaysWhy) {
    engine::LogCapture log;
    // Load is called without putting the fixture set in the folder. The log capture has to exist
    // before this call to see its warning.
    installed = SpritePictures::Load(apptest::FixtureMapping(R"("Red": {"icon": "fx:red"})"), folder.path());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("not installed", engine::LogLevel::Warning));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    engine::Scene scene;
    scene.MakeCurrent();
    Tile(scene, "Red", {200, 300});
    Canvas canvas(installed);
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(200, 300), Of(PlaceholderColour("Red")));
}

TEST_F(PicturesTest, AHeldPointerPressesTheButtonUnderIt) {
    Install(R"("Btn": {"fill": "#80c0ff"})");
    engine::Scene scene;
    scene.MakeCurrent();
    engine::GameObject* button = Tile(scene, "Btn", {200, 300});
    button->AddComponent<engine::Button>();
    engine::GameObject* locked = Tile(scene, "Btn", {400, 300});
    locked->AddComponent<engine::Button>()->interactable = false;
    Canvas canvas(installed);
    const Pixel up = Pixel{0x80, 0xc0, 0xff};

    struct Step {
        engine::Vector2 held;
        bool pressed;
        bool lockedPressed;
    };
    // Over the usable button, over the locked one, and over empty canvas. The second and third
    // steps also show that the first button comes up again once the pointer leaves it.
    const Step steps[] = {{{200, 300}, true, false}, {{400, 300}, false, false}, {{600, 300}, false, false}};
    for (const Step& s : steps) {
        // The pointer is set before the frame, which reads it and updates the buttons; only then
        // does drawing show the new state.
        engine::Input::HoldPointer(s.held);
        scene.Frame(0.025f);
        canvas.Draw(scene);
        EXPECT_EQ(canvas.At(200, 300) != up, s.pressed) << s.held.x;
        EXPECT_EQ(canvas.At(400, 300) != up, s.lockedPressed) << "a button that cannot be used is not pressed";
    }
    engine::Input::ReleasePointer();
    scene.Frame(0.025f);
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(200, 300), up) << "released";
    // The input state is global, so a pointer left over here would reach the tests that run later.
    engine::Input::Reset();
}

TEST(SceneRendererTest, ASpotlightHoleShowsWhatLiesUnderItsLayer) {
    engine::Scene scene;
    scene.MakeCurrent();
    Tile(scene, "Under", {360, 640})->transform().SetSize({720, 1280});
    engine::GameObject* layer = scene.CreateObject("Dark");
    layer->transform().SetLocalPosition({360, 640, 0});
    layer->transform().SetSize({720, 1280});
    layer->AddComponent<engine::Image>()->color = {0, 0, 0, 1};
    // The offset from the layer's centre puts the hole at (360, 740), covering x 310 to 410 and y
    // 690 to 790. The closed one below lands at (160, 340).
    engine::GameObject* hole = Tile(scene, "Hole", {0, 100}, layer);
    hole->GetComponent<engine::Image>()->cutOut = true;
    engine::GameObject* closed = Tile(scene, "Closed", {-200, -300}, layer);
    closed->GetComponent<engine::Image>()->cutOut = true;
    closed->SetActive(false);

    Canvas canvas(NoPictures());
    canvas.Draw(scene);
    const Pixel under = Of(PlaceholderColour("Under"));
    EXPECT_EQ(canvas.At(360, 740), under) << "through the hole";
    // 45 of the 50 units to each edge: a round hole would still show the layer here. The checks at
    // 55 lie just outside.
    EXPECT_EQ(canvas.At(360 - 45, 740 + 45), under) << "up to its corner";
    EXPECT_EQ(canvas.At(360, 740 + 55), (Pixel{0, 0, 0})) << "the layer around it";
    EXPECT_EQ(canvas.At(360 + 55, 740), (Pixel{0, 0, 0}));
    EXPECT_EQ(canvas.At(160, 340), (Pixel{0, 0, 0})) << "a closed hole leaves the layer whole";
}

TEST(SceneRendererTest, TextsGetTheirOutline) {
    engine::Scene scene;
    scene.MakeCurrent();
    auto label = [&](const char* name, float outline, float x) {
        engine::GameObject* object = scene.CreateObject(name);
        object->transform().SetLocalPosition({x, 600, 0});
        object->transform().SetSize({200, 100});
        auto* text = object->AddComponent<engine::Text>();
        text->text = "888";
        text->fontSize = 60;
        text->alignment = engine::TextAlignment::MiddleCenter;
        text->color = engine::Color::white();
        text->outlineWidth = outline;
        // Red is set on both labels, so the plain one shows that a width of 0 draws no outline
        // whatever its colour.
        text->outlineColor = {1, 0, 0, 1};
    };
    label("Plain", 0, 200);
    label("Outlined", 4, 500);
    Canvas canvas(NoPictures());
    canvas.Draw(scene);
    auto redPixels = [&](int centre) {
        int count = 0;
        for (int y = 560; y < 640; ++y) {
            for (int x = centre - 90; x < centre + 90; ++x) {
                const Pixel p = canvas.At(x, y);
                // The limits take in slightly blended outline pixels but leave out the white
                // letters, whose green is high.
                if (p.r > 200 && p.g < 80) ++count;
            }
        }
        return count;
    };
    EXPECT_EQ(redPixels(200), 0);
    EXPECT_GT(redPixels(500), 100) << "red outline around the white letters";
}

}  // namespace
