#pragma once
// Draws rounded tiles and frames (anti-aliased corners from a small texture made per corner radius,
// straight parts as rects), fills with holes, and sky-and-ground backdrops (a texture per backdrop and
// size).

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/picture_map.h"
#include "engine/math.h"

class FramePainter {
  public:
    explicit FramePainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // A rounded tile filling the box; the radius shrinks to fit small boxes.
    void Fill(const SDL_FRect& box, float radius, engine::Color colour);
    // The square box filled but for the holes (spotlights).
    void FillAround(const SDL_FRect& box, const std::vector<SDL_FRect>& holes, engine::Color colour);
    // A rounded frame of the given width along the inside of the box.
    void Border(const SDL_FRect& box, float radius, float width, engine::Color colour);
    // The backdrop's sky and ground over the box.
    void Scene(const SDL_FRect& box, const Picture& backdrop, float alpha);

  private:
    SDL_Texture* Slices(int radius, int width);
    void DrawCorners(SDL_Texture* texture, int radius, const SDL_FRect& box, engine::Color colour);
    void FillRects(const SDL_FRect* rects, int count, engine::Color colour);

    static constexpr size_t kSceneCacheLimit = 4;

    SDL_Renderer* renderer_;
    std::map<std::pair<int, int>, SDL_Texture*> slices_;  // (radius, frame width; 0 for a tile)
    std::map<std::tuple<const Picture*, int, int>, SDL_Texture*> scenes_;
};
