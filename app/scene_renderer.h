#pragma once
// Draws the scene tree in hierarchy order onto a 720 x 1280 design canvas scaled into the target: world
// sprites and UI images as their pictures (icons, rounded tiles and frames, backdrop scenes), plain
// coloured tiles for a name without one, texts fitted to their boxes with their colour tags, outlines
// and shadows, fill amounts, holes cut out of plain fills, the pressed look of the button under the
// held pointer, and canvas-group alpha; a scroll view clips what it holds to its rect.

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "app/frame_painter.h"
#include "app/sprite_pictures.h"
#include "app/text_layout.h"
#include "app/text_painter.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class SpriteRenderer;
}

class SceneRenderer {
public:
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;

    SceneRenderer(SDL_Renderer* renderer, TextPainter& text,
                  const SpritePictures::Installed& pictures = SpritePictures::Shared())
        : renderer_(renderer), text_(text), pictures_(renderer, pictures), frames_(renderer) {}

    // Where the canvas lies inside an output of the given pixel size (centred, aspect kept).
    static SDL_Rect Viewport(int outputWidth, int outputHeight);
    // Canvas coordinates (y up) of a pixel of that output.
    static engine::Vector2 ToCanvas(SDL_Point pixel, int outputWidth, int outputHeight);

    void Draw(const engine::Scene& scene, int outputWidth, int outputHeight);

private:
    // How one picture is drawn this time.
    struct Look {
        engine::Color tint;  // the component's colour, canvas-group alpha included
        bool greyed = false;
        bool pressed = false;
        float flash = 0;  // a hit flash brightening the icon, 0..1
        double angle = 0;  // degrees clockwise on screen (world sprites)
        bool flipped = false;
    };

    // `clip` is the canvas rect the scroll views above the object leave visible.
    void DrawObject(const engine::GameObject& object, float alpha, const engine::Rect& clip);
    // Draws only inside the canvas rect from here on.
    void SetClip(const engine::Rect& clip);
    void DrawSprite(const engine::SpriteRenderer& sprite, float alpha);
    void DrawImage(const engine::GameObject& object, const engine::Image& image, float alpha);
    void DrawPicture(const SDL_FRect& box, const std::string& sprite, const Picture& picture, const Look& look);
    void DrawIcon(const SpritePictures::Drawn& icon, const SDL_FRect& box, const Look& look);
    // The picture's words, as large as fit the box, white with a dark outline.
    void DrawCaption(const SDL_FRect& box, const std::string& caption, float alpha);
    // A name without a picture: a rounded tile in the name's colour.
    void DrawPlaceholder(const SDL_FRect& box, const std::string& sprite, const Look& look);
    // An image without a sprite: a plain rect, rounded when it is a button or a panel.
    void DrawPlain(const SDL_FRect& box, const Look& look, bool rounded);
    void DrawText(const engine::Rect& rect, const engine::Text& label, float alpha);
    // The label fitted into its box of pixels, kept while its text, colour, sizes and box stay.
    const TextLayout& LaidOut(const engine::Text& label, const SDL_FRect& box);
    SDL_FRect ToPixels(const engine::Rect& rect) const;
    // The pixel rects of the object's active holes (children cut out of its picture).
    std::vector<SDL_FRect> HolesIn(const engine::GameObject& object) const;
    bool PressedNow(const engine::GameObject& object, const engine::Rect& rect) const;

    SDL_Renderer* renderer_;
    TextPainter& text_;
    SpritePictures pictures_;
    FramePainter frames_;
    SDL_Rect viewport_{};
    SDL_Rect clip_{};  // the pixels drawing is clipped to now
    float scale_ = 1;
    static constexpr size_t kLayoutCacheLimit = 2048;
    std::unordered_map<std::string, TextLayout> layouts_;
};
