/*
 * Draws text by rendering it once into a texture and copying that texture on later draws. Draw
 * turns the colour's alpha into a step; Rendered looks the text up by its look and that step, and
 * on a miss has RenderOutlined make the picture with fonts that Font opens on demand. cache_ and
 * ages_ must change together, since each entry holds its place in ages_, whose back is the next to
 * go. Sizes from Measure have a separate cache.
 */
#include "app/text_painter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/log.h"

namespace {

constexpr int kMinPixelSize = 6;
constexpr int kMaxPixelSize = 256;
constexpr int kMaxOutline = 16;

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Scales the alpha of every pixel of a 32-bit surface.
void FadePixels(SDL_Surface* surface, float alpha) {
    // The mask and shift come from the surface's own format, so the place of the alpha byte does
    // not matter. An alpha of 200 faded by 0.5 becomes 100.
    const uint32_t mask = surface->format->Amask;
    const int shift = surface->format->Ashift;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const auto a = static_cast<float>((row[x] & mask) >> shift);
            row[x] = (row[x] & ~mask) | (static_cast<uint32_t>(a * alpha + 0.5f) << shift);
        }
    }
}

// The colour without its alpha.
uint32_t Opaque(engine::Color c) {
    return static_cast<uint32_t>(Byte(c.r)) << 16 | static_cast<uint32_t>(Byte(c.g)) << 8 | Byte(c.b);
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    // The font library is shared by the process, so a further painter does not start it again.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        engine::Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
        return;
    }
    fontFileReadable_ = !fontFile_.empty() && std::ifstream(fontFile_).good();
    if (!fontFileReadable_) engine::Log::Error("text: no font found; texts are not drawn (set IDLETHROW_FONT)");
}

// Must run before the renderer is destroyed, because SDL frees a renderer's textures along with
// it.
TextPainter::~TextPainter() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

std::string TextPainter::FindFont() {
    // A font chosen this way is returned without a test; the constructor checks whether it can be
    // read. The Noto CJK fonts come before DejaVu Sans, which has no Chinese or Japanese
    // characters.
    if (const char* chosen = std::getenv("IDLETHROW_FONT")) return chosen;
    for (const char* path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                             "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (std::ifstream(path).good()) return path;
    }
    return "";
}

TTF_Font* TextPainter::Font(int pixelSize, int outline) {
    if (!fontFileReadable_) return nullptr;
    // The outline is a setting of the opened font, so each pair of size and outline has a font of
    // its own.
    const std::pair key{std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize), std::clamp(outline, 0, kMaxOutline)};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), key.first);
    if (font == nullptr) {
        engine::Log::Error(std::string("text: cannot open the font: ") + TTF_GetError());
        // Later calls then stop at the first check instead of trying and logging again for each
        // text.
        fontFileReadable_ = false;
        return nullptr;
    }
    TTF_SetFontOutline(font, key.second);
    fonts_[key] = font;
    return font;
}

// The caller owns the returned surface and must free it; null means that the text could not be
// rendered.
SDL_Surface* TextPainter::RenderOutlined(const std::string& text, int pixelSize, int outline, engine::Color colour,
                                         engine::Color outlineColour) {
    TTF_Font* font = Font(pixelSize);
    TTF_Font* outlined = outline > 0 ? Font(pixelSize, outline) : nullptr;
    if (font == nullptr || (outline > 0 && outlined == nullptr)) return nullptr;
    // Opaque letters: the alpha is applied when drawing, so a fading text is rendered once.
    const auto opaque = [](engine::Color c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), 255}; };
    SDL_Surface* letters = TTF_RenderUTF8_Blended(font, text.c_str(), opaque(colour));
    if (outlined == nullptr || letters == nullptr) return letters;
    // The letters over their outline in one picture, so that it is one copy when drawn.
    SDL_Surface* picture = TTF_RenderUTF8_Blended(outlined, text.c_str(), opaque(outlineColour));
    if (picture != nullptr) {
        // The outlined picture is larger by `outline` on every side, so the letters go that far in
        // to sit in its middle.
        SDL_Rect at{outline, outline, letters->w, letters->h};
        SDL_SetSurfaceBlendMode(letters, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(letters, nullptr, picture, &at);
    }
    SDL_FreeSurface(letters);
    return picture;
}

TextPainter::Entry* TextPainter::Rendered(const std::string& text, int pixelSize, int outline,
                                          engine::Color colour, engine::Color outlineColour, int alphaStep) {
    if (text.empty()) return nullptr;
    // Without an outline its colour is set to 0, so that calls differing only in that unused
    // colour share one texture.
    Key key{text, pixelSize, outline, Opaque(colour), outline > 0 ? Opaque(outlineColour) : 0, alphaStep};
    auto found = cache_.find(key);
    if (found != cache_.end()) {
        // Moves the entry to the front as the most recently used. splice keeps the iterator stored
        // in the entry valid.
        ages_.splice(ages_.begin(), ages_, found->second.age);
        return &found->second;
    }
    SDL_Surface* surface = RenderOutlined(text, pixelSize, outline, colour, outlineColour);
    if (surface == nullptr) return nullptr;
    // The fade goes into the pixels themselves, as Draw sets no alpha on the texture. The full
    // step needs no change.
    if (alphaStep < kAlphaSteps) FadePixels(surface, static_cast<float>(alphaStep) / kAlphaSteps);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Entry entry{texture, surface->w, surface->h, {}};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;

    // Eviction waits until the new texture exists, so a failed rendering costs no cached entry.
    if (cache_.size() >= kCacheLimit) {
        auto oldest = cache_.find(ages_.back());
        SDL_DestroyTexture(oldest->second.texture);
        cache_.erase(oldest);
        ages_.pop_back();
    }
    // The list takes its copy of the key before the map's emplace below moves it away.
    ages_.push_front(key);
    entry.age = ages_.begin();
    return &cache_.emplace(std::move(key), entry).first->second;
}

SDL_Point TextPainter::Measure(const std::string& text, int pixelSize) {
    // Shaping a text is the costly part of measuring it, and a frame measures the same texts again.
    auto key = std::pair{text, pixelSize};
    if (auto found = measured_.find(key); found != measured_.end()) return found->second;
    TTF_Font* font = Font(pixelSize);
    int w = 0, h = 0;
    if (font != nullptr && !text.empty() && TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = h = 0;
    if (font != nullptr && text.empty()) h = TTF_FontHeight(font);
    // Not stored, so a zero size for want of a font never enters the cache.
    if (font == nullptr) return {0, 0};
    if (measured_.size() >= kMeasuredLimit) measured_.clear();
    measured_.emplace(std::move(key), SDL_Point{w, h});
    return {w, h};
}

void TextPainter::Draw(const std::string& text, int pixelSize, engine::Color colour, int x, int y, int outline,
                       engine::Color outlineColour) {
    outline = std::clamp(outline, 0, kMaxOutline);
    // Rounding to steps limits how many textures one fading text can take up. An alpha below half
    // a step gives 0 and draws nothing.
    const int alphaStep = static_cast<int>(std::lround(std::clamp(colour.a, 0.0f, 1.0f) * kAlphaSteps));
    if (alphaStep == 0) return;
    Entry* entry = Rendered(text, pixelSize, outline, colour, outlineColour, alphaStep);
    if (entry == nullptr) return;
    // The outlined letters are `outline` pixels larger on every side.
    const SDL_Rect target{x - outline, y - outline, entry->width, entry->height};
    SDL_RenderCopy(renderer_, entry->texture, nullptr, &target);
}
