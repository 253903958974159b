#pragma once
// Draws the scene tree in hierarchy order onto a 720 x 1280 design canvas scaled into the target:
// world sprites and UI images as named placeholder tiles, texts with their colour tags, fill amounts,
// colours and canvas-group alpha.

#include <SDL.h>

#include "app/text_painter.h"
#include "engine/scene.h"
#include "engine/ui/text.h"

class SceneRenderer {
public:
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;

    SceneRenderer(SDL_Renderer* renderer, TextPainter& text) : renderer_(renderer), text_(text) {}

    // Where the canvas lies inside an output of the given pixel size (centred, aspect kept).
    static SDL_Rect Viewport(int outputWidth, int outputHeight);
    // Canvas coordinates (y up) of a pixel of that output.
    static engine::Vector2 ToCanvas(SDL_Point pixel, int outputWidth, int outputHeight);

    void Draw(const engine::Scene& scene, int outputWidth, int outputHeight);

private:
    void DrawObject(const engine::GameObject& object, float alpha);
    void DrawTile(const engine::Rect& rect, const std::string& sprite, engine::Color tint, float fill,
                  bool greyed, float alpha);
    void DrawText(const engine::Rect& rect, const engine::Text& label, float alpha);
    SDL_FRect ToPixels(const engine::Rect& rect) const;

    SDL_Renderer* renderer_;
    TextPainter& text_;
    SDL_Rect viewport_{};
    float scale_ = 1;
};
