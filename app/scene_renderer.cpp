#include "app/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/placeholder.h"
#include "app/text_layout.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr engine::Color kBackground{0.08f, 0.09f, 0.12f, 1};
constexpr int kLabelPixelSize = 11;  // sprite names on placeholder tiles, in canvas units
constexpr float kMinLabelledTile = 28;

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

engine::Color Grey(engine::Color c) {
    const float y = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {y, y, y, c.a};
}

}  // namespace

SDL_Rect SceneRenderer::Viewport(int outputWidth, int outputHeight) {
    const float scale = std::min(static_cast<float>(outputWidth) / kCanvasWidth,
                                 static_cast<float>(outputHeight) / kCanvasHeight);
    const int w = static_cast<int>(std::lround(kCanvasWidth * scale));
    const int h = static_cast<int>(std::lround(kCanvasHeight * scale));
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

engine::Vector2 SceneRenderer::ToCanvas(SDL_Point pixel, int outputWidth, int outputHeight) {
    const SDL_Rect view = Viewport(outputWidth, outputHeight);
    const float scale = static_cast<float>(view.w) / kCanvasWidth;
    return {static_cast<float>(pixel.x - view.x) / scale,
            kCanvasHeight - static_cast<float>(pixel.y - view.y) / scale};
}

SDL_FRect SceneRenderer::ToPixels(const engine::Rect& rect) const {
    return {static_cast<float>(viewport_.x) + rect.x * scale_,
            static_cast<float>(viewport_.y) + (kCanvasHeight - rect.y - rect.height) * scale_, rect.width * scale_,
            rect.height * scale_};
}

void SceneRenderer::Draw(const engine::Scene& scene, int outputWidth, int outputHeight) {
    viewport_ = Viewport(outputWidth, outputHeight);
    scale_ = static_cast<float>(viewport_.w) / kCanvasWidth;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, Byte(kBackground.r), Byte(kBackground.g), Byte(kBackground.b), 255);
    SDL_RenderFillRect(renderer_, &viewport_);
    SDL_RenderSetClipRect(renderer_, &viewport_);
    for (const engine::GameObject* root : scene.roots()) DrawObject(*root, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::DrawObject(const engine::GameObject& object, float alpha) {
    if (!object.activeSelf()) return;
    if (const auto* group = object.GetComponent<engine::CanvasGroup>(); group != nullptr && group->enabled()) {
        alpha *= group->alpha;
    }
    if (alpha > 0) {
        const engine::Rect rect = object.transform().worldRect();
        if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>(); sprite && sprite->enabled()) {
            const auto bounds = sprite->bounds();
            const engine::Rect box{bounds.center.x - bounds.extents.x, bounds.center.y - bounds.extents.y,
                                   bounds.extents.x * 2, bounds.extents.y * 2};
            DrawTile(box, sprite->sprite, sprite->color, 1, false, alpha);
        }
        if (const auto* image = object.GetComponent<engine::Image>(); image && image->enabled()) {
            DrawTile(rect, image->sprite, image->color, image->fillAmount, image->effectEnabled, alpha);
        }
        if (const auto* label = object.GetComponent<engine::Text>(); label && label->enabled()) {
            DrawText(rect, *label, alpha);
        }
    }
    for (const engine::GameObject* child : object.children()) DrawObject(*child, alpha);
}

void SceneRenderer::DrawTile(const engine::Rect& rect, const std::string& sprite, engine::Color tint, float fill,
                             bool greyed, float alpha) {
    engine::Color colour = sprite.empty() ? tint : Multiply(PlaceholderColour(sprite), tint);
    if (greyed) colour = Grey(colour);
    colour.a *= alpha;
    if (colour.a <= 0) return;
    fill = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 1.0f;
    SDL_FRect box = ToPixels(rect);
    SDL_FRect filled = box;
    filled.w *= fill;
    SDL_SetRenderDrawColor(renderer_, Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a));
    SDL_RenderFillRectF(renderer_, &filled);
    if (sprite.empty()) return;

    // A darker frame and the sprite's name tell placeholder tiles apart.
    SDL_SetRenderDrawColor(renderer_, Byte(colour.r * 0.5f), Byte(colour.g * 0.5f), Byte(colour.b * 0.5f),
                           Byte(colour.a));
    SDL_RenderDrawRectF(renderer_, &box);
    if (rect.width < kMinLabelledTile || rect.height < kMinLabelledTile) return;
    const int pixelSize = std::max(6, static_cast<int>(std::lround(kLabelPixelSize * scale_)));
    const SDL_Point size = text_.Measure(sprite, pixelSize);
    if (static_cast<float>(size.x) > box.w) return;
    text_.Draw(sprite, pixelSize, engine::Color{1, 1, 1, 0.75f * colour.a},
               static_cast<int>(box.x + (box.w - static_cast<float>(size.x)) / 2),
               static_cast<int>(box.y + box.h - static_cast<float>(size.y) - 1));
}

void SceneRenderer::DrawText(const engine::Rect& rect, const engine::Text& label, float alpha) {
    engine::Color base = label.color;
    base.a *= alpha;
    if (base.a <= 0 || label.text.empty()) return;
    const TextLayout layout = LayOutText(label, base, ToPixels(rect), scale_, text_);
    const bool shadow = label.shadowDistance.x != 0 || label.shadowDistance.y != 0;
    for (const TextLayout::Line& line : layout.lines) {
        for (const TextLayout::Run& run : line.runs) {
            if (shadow) {
                text_.Draw(run.text, layout.pixelSize, engine::Color{0, 0, 0, 0.6f * run.color.a},
                           static_cast<int>(run.x + label.shadowDistance.x * scale_),
                           static_cast<int>(line.y - label.shadowDistance.y * scale_));
            }
            text_.Draw(run.text, layout.pixelSize, run.color, static_cast<int>(run.x), static_cast<int>(line.y));
        }
    }
}
