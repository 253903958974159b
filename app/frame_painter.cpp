/*
 * Draws boxes, frames and backdrops through an SDL renderer, keeping the costlier parts as cached
 * textures. Fill and Border round their box to whole pixels, draw the straight parts as plain
 * rects and take the four corners from a white texture, which Slices makes per radius and line
 * width and DrawCorners tints. FillAround uses rects alone, and Scene paints a gradient per
 * picture and size and then copies it. Both caches hold textures of renderer_, so the painter must
 * be destroyed before the renderer.
 */
#include "app/frame_painter.h"

#include <algorithm>
#include <cmath>

#include "app/pixel_format.h"

namespace {

constexpr int kLargestRadius = 64;
constexpr float kHorizonGlow = 0.18f;  // the horizon line, lighter than the sky above it

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// How much of the pixel at (x, y) lies inside a circle of radius r around (cx, cy).
float Coverage(float x, float y, float cx, float cy, float r) {
    // Measured from the pixel's centre, coverage falls from 1 to 0 over one pixel at the rim: with
    // r = 8, a distance of 7.5 gives 1, 8 gives 0.5 and 8.5 gives 0.
    const float distance = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
    return std::clamp(r - distance + 0.5f, 0.0f, 1.0f);
}

// Whole pixels, so that corners and straight parts meet without seams or overlaps.
SDL_FRect Snapped(const SDL_FRect& box) {
    // Both edges are rounded, not the width, so boxes that share an edge still meet: x 10.4 with
    // width 5.3 spans 10 to 16, and a neighbour starting at 15.7 also starts at 16.
    const float x = std::round(box.x);
    const float y = std::round(box.y);
    return {x, y, std::round(box.x + box.w) - x, std::round(box.y + box.h) - y};
}

void SetColour(SDL_Texture* texture, engine::Color colour) {
    SDL_SetTextureColorMod(texture, Byte(colour.r), Byte(colour.g), Byte(colour.b));
    SDL_SetTextureAlphaMod(texture, Byte(colour.a));
}

}  // namespace

FramePainter::~FramePainter() {
    for (auto& [key, texture] : slices_) SDL_DestroyTexture(texture);
    for (auto& [key, texture] : scenes_) SDL_DestroyTexture(texture);
}

// A white (2r + 2)-pixel square: four anti-aliased quarter circles around a two-pixel cross, whole for a
// tile, a ring of the frame width for a frame; the corners are drawn from it.
SDL_Texture* FramePainter::Slices(int radius, int width) {
    const auto key = std::pair{radius, width};
    if (auto found = slices_.find(key); found != slices_.end()) return found->second;
    const int side = 2 * radius + 2;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, kPictureFormat);
    if (surface == nullptr) return nullptr;
    const float r = static_cast<float>(radius);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        // For radius 8 the side is 18: columns 0 to 7 measure from centre 8, 10 to 17 from centre
        // 10, and 8 and 9 from their own middle, so no horizontal distance counts there. Rows work
        // the same way.
        for (int x = 0; x < side; ++x) {
            // Distances are taken to the nearest corner's centre; the cross between the corners is straight.
            const float cx = x < radius ? r : x >= radius + 2 ? r + 2 : static_cast<float>(x) + 0.5f;
            const float cy = y < radius ? r : y >= radius + 2 ? r + 2 : static_cast<float>(y) + 0.5f;
            float inside = Coverage(static_cast<float>(x), static_cast<float>(y), cx, cy, r);
            // A frame keeps what lies in the outer circle but not in the inner one: for radius 8
            // and width 2, distance 7 gives 1 - 0 and distance 4 gives 1 - 1.
            if (width > 0) inside -= Coverage(static_cast<float>(x), static_cast<float>(y), cx, cy, r - static_cast<float>(width));
            row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, Byte(std::max(inside, 0.0f)));
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    slices_[key] = texture;
    return texture;
}

void FramePainter::DrawCorners(SDL_Texture* texture, int radius, const SDL_FRect& box, engine::Color colour) {
    if (texture == nullptr) return;
    SetColour(texture, colour);
    const float r = static_cast<float>(radius);
    // Only the corners come from the texture, at its own size: the straight parts are plain rects, so
    // nothing is stretched (a stretched copy is the slow one in the software renderer).
    const float xs[] = {box.x, box.x + box.w - r};
    const float ys[] = {box.y, box.y + box.h - r};
    const int sources[] = {0, radius + 2};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const SDL_Rect source{sources[column], sources[row], radius, radius};
            const SDL_FRect target{xs[column], ys[row], r, r};
            SDL_RenderCopyF(renderer_, texture, &source, &target);
        }
    }
}

void FramePainter::FillRects(const SDL_FRect* rects, int count, engine::Color colour) {
    SDL_SetRenderDrawBlendMode(renderer_, colour.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a));
    SDL_RenderFillRectsF(renderer_, rects, count);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FramePainter::Fill(const SDL_FRect& whole, float radius, engine::Color colour) {
    const SDL_FRect box = Snapped(whole);
    if (colour.a <= 0 || box.w <= 0 || box.h <= 0) return;
    // The radius is cut to half the shorter side and to a whole number: radius 16 on a 20 x 10 box
    // gives 5.
    const int r = static_cast<int>(std::clamp(std::min({radius, box.w / 2, box.h / 2}), 0.0f,
                                              static_cast<float>(kLargestRadius)));
    const float k = static_cast<float>(r);
    // A band across the middle, and the strips above and below it between the corners.
    const SDL_FRect bands[] = {{box.x, box.y + k, box.w, box.h - 2 * k},
                               {box.x + k, box.y, box.w - 2 * k, k},
                               {box.x + k, box.y + box.h - k, box.w - 2 * k, k}};
    // With r = 0 the first band is already the whole box. Otherwise the three bands and the
    // corners do not overlap, which matters for translucent colours, as a pixel painted twice
    // would come out stronger.
    FillRects(bands, r < 1 ? 1 : 3, colour);
    if (r >= 1) DrawCorners(Slices(r, 0), r, box, colour);
}

void FramePainter::FillAround(const SDL_FRect& whole, const std::vector<SDL_FRect>& holes, engine::Color colour) {
    const SDL_FRect box = Snapped(whole);
    if (colour.a <= 0 || box.w <= 0 || box.h <= 0) return;
    // The box cut into a grid along every hole's edges; the cells outside all holes are filled.
    std::vector<float> xs{box.x, box.x + box.w};
    std::vector<float> ys{box.y, box.y + box.h};
    std::vector<SDL_FRect> cut;
    for (const SDL_FRect& hole : holes) {
        const SDL_FRect h = Snapped(hole);
        cut.push_back(h);
        for (const float x : {h.x, h.x + h.w}) xs.push_back(std::clamp(x, box.x, box.x + box.w));
        for (const float y : {h.y, h.y + h.h}) ys.push_back(std::clamp(y, box.y, box.y + box.h));
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    std::vector<SDL_FRect> cells;
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const SDL_FRect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // No hole edge runs through a cell, so its middle decides for the whole cell, even
            // where holes overlap. A box with one hole well inside it gives 3 x 3 cells, of which
            // 8 are filled.
            const SDL_FPoint middle{cell.x + cell.w / 2, cell.y + cell.h / 2};
            const bool inHole = std::any_of(cut.begin(), cut.end(), [&](const SDL_FRect& h) {
                return middle.x > h.x && middle.x < h.x + h.w && middle.y > h.y && middle.y < h.y + h.h;
            });
            if (!inHole) cells.push_back(cell);
        }
    }
    if (!cells.empty()) FillRects(cells.data(), static_cast<int>(cells.size()), colour);
}

void FramePainter::Border(const SDL_FRect& whole, float radius, float width, engine::Color colour) {
    const SDL_FRect box = Snapped(whole);
    if (colour.a <= 0 || box.w <= 0 || box.h <= 0) return;
    const int r = static_cast<int>(std::clamp(std::min({radius, box.w / 2, box.h / 2}), 1.0f,
                                              static_cast<float>(kLargestRadius)));
    // The line is at least one pixel and at most the radius, since the ring's inner circle cannot
    // have a negative radius: width 2.6 gives 3, and width 10 with radius 4 gives 4.
    const int w = std::clamp(static_cast<int>(std::lround(width)), 1, r);
    const float k = static_cast<float>(r);
    const float line = static_cast<float>(w);
    const SDL_FRect edges[] = {{box.x + k, box.y, box.w - 2 * k, line},
                               {box.x + k, box.y + box.h - line, box.w - 2 * k, line},
                               {box.x, box.y + k, line, box.h - 2 * k},
                               {box.x + box.w - line, box.y + k, line, box.h - 2 * k}};
    FillRects(edges, 4, colour);
    DrawCorners(Slices(r, w), r, box, colour);
}

void FramePainter::Scene(const SDL_FRect& box, const Picture& backdrop, float alpha) {
    if (!backdrop.sky || !backdrop.ground || box.w < 1 || box.h < 1) return;
    const int w = static_cast<int>(std::lround(box.w));
    const int h = static_cast<int>(std::lround(box.h));
    // The picture is known by its address, so it must stay in place and unchanged while its
    // texture is cached; a new picture at an old address would show the old colours.
    const auto key = std::tuple{&backdrop, w, h};
    SDL_Texture* texture = nullptr;
    if (auto found = scenes_.find(key); found != scenes_.end()) {
        texture = found->second;
    } else {
        // The whole cache is emptied when a fifth entry is needed, which bounds the textures that
        // pile up as the box changes size.
        if (scenes_.size() >= kSceneCacheLimit) {
            for (auto& [old, made] : scenes_) SDL_DestroyTexture(made);
            scenes_.clear();
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPictureFormat);
        if (surface == nullptr) return;
        const int horizon = static_cast<int>(std::lround(static_cast<float>(h) * (1 - backdrop.horizon)));
        for (int y = 0; y < h; ++y) {
            engine::Color c;
            if (y < horizon) {
                // Dividing by the last row's index lets the lowest sky row reach the bottom colour
                // exactly; max keeps a one-row sky from dividing by zero.
                c = Mix(backdrop.sky->top, backdrop.sky->bottom, static_cast<float>(y) / static_cast<float>(std::max(horizon - 1, 1)));
            } else {
                c = Mix(backdrop.ground->top, backdrop.ground->bottom,
                        static_cast<float>(y - horizon) / static_cast<float>(std::max(h - horizon - 1, 1)));
            }
            // A soft glow just above the horizon joins the two.
            const float glow = std::max(0.0f, 1 - std::fabs(static_cast<float>(y - horizon)) / (static_cast<float>(h) * 0.04f));
            // With h = 1000 the glow fades over 40 rows: 10 rows above the horizon it is 0.75, so
            // the colour moves 0.75 x 0.18 = 0.135 of the way to white.
            if (y < horizon) c = Mix(c, engine::Color::white(), glow * kHorizonGlow);
            const uint32_t pixel = SDL_MapRGBA(surface->format, Byte(c.r), Byte(c.g), Byte(c.b), 255);
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            std::fill(row, row + w, pixel);
        }
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (texture == nullptr) return;
        scenes_[key] = texture;
    }
    // Set on each draw, because the cached texture keeps the alpha of the draw before.
    SDL_SetTextureBlendMode(texture, alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, Byte(alpha));
    const SDL_FRect target{box.x, box.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}
