#pragma once
// Draws UTF-8 text with one CJK-capable font at any pixel size, caching the rendered runs.

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <tuple>

#include "engine/math.h"

class TextPainter {
public:
    // Opens the font file (a .ttc or .ttf covering Korean, Japanese and both Chinese scripts).
    TextPainter(SDL_Renderer* renderer, std::string fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool ok() const { return !fonts_.empty() || fontFileReadable_; }

    // Width and height in pixels of the text at the size (0, 0 when it cannot be drawn).
    SDL_Point Measure(const std::string& text, int pixelSize);
    // Draws the text with its top-left corner at (x, y); with an outline `outline` pixels wide around the
    // letters (in the outline colour; its alpha is the text's) when it is above 0.
    void Draw(const std::string& text, int pixelSize, engine::Color colour, int x, int y, int outline = 0,
              engine::Color outlineColour = engine::Color::black());

    // The first readable font among the usual Debian places, or IDLETHROW_FONT when it is set.
    static std::string FindFont();

private:
    // Text, size, outline width, the colours without their alpha, and the alpha step.
    using Key = std::tuple<std::string, int, int, uint32_t, uint32_t, int>;
    struct Entry {
        SDL_Texture* texture;
        int width;
        int height;
        std::list<Key>::iterator age;
    };

    TTF_Font* Font(int pixelSize, int outline = 0);
    Entry* Rendered(const std::string& text, int pixelSize, int outline, engine::Color colour,
                    engine::Color outlineColour, int alphaStep);
    SDL_Surface* RenderOutlined(const std::string& text, int pixelSize, int outline, engine::Color colour,
                                engine::Color outlineColour);

    static constexpr size_t kCacheLimit = 512;
    // A fading text is drawn from pictures with the alpha in their pixels, one per step: the software
    // renderer copies those much faster than it fades a picture while copying it.
    static constexpr int kAlphaSteps = 16;
    static constexpr size_t kMeasuredLimit = 4096;

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool fontFileReadable_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // by size and outline
    std::map<Key, Entry> cache_;
    std::list<Key> ages_;  // most recently used first
    std::map<std::pair<std::string, int>, SDL_Point> measured_;  // by text and size
};
