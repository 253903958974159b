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
    // Draws the text with its top-left corner at (x, y).
    void Draw(const std::string& text, int pixelSize, engine::Color colour, int x, int y);

    // The first readable font among the usual Debian places, or IDLETHROW_FONT when it is set.
    static std::string FindFont();

private:
    using Key = std::tuple<std::string, int, uint32_t>;
    struct Entry {
        SDL_Texture* texture;
        int width;
        int height;
        std::list<Key>::iterator age;
    };

    TTF_Font* Font(int pixelSize);
    Entry* Rendered(const std::string& text, int pixelSize, engine::Color colour);

    static constexpr size_t kCacheLimit = 512;

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool fontFileReadable_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> cache_;
    std::list<Key> ages_;  // most recently used first
};
