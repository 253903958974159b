#include "app/text_painter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/log.h"

namespace {

constexpr int kMinPixelSize = 6;
constexpr int kMaxPixelSize = 256;

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint32_t Packed(engine::Color c) {
    return static_cast<uint32_t>(Byte(c.r)) << 24 | static_cast<uint32_t>(Byte(c.g)) << 16 |
           static_cast<uint32_t>(Byte(c.b)) << 8 | Byte(c.a);
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        engine::Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
        return;
    }
    fontFileReadable_ = !fontFile_.empty() && std::ifstream(fontFile_).good();
    if (!fontFileReadable_) engine::Log::Error("text: no font found; texts are not drawn (set IDLETHROW_FONT)");
}

TextPainter::~TextPainter() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

std::string TextPainter::FindFont() {
    if (const char* chosen = std::getenv("IDLETHROW_FONT")) return chosen;
    for (const char* path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                             "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (std::ifstream(path).good()) return path;
    }
    return "";
}

TTF_Font* TextPainter::Font(int pixelSize) {
    if (!fontFileReadable_) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (font == nullptr) {
        engine::Log::Error(std::string("text: cannot open the font: ") + TTF_GetError());
        fontFileReadable_ = false;
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

TextPainter::Entry* TextPainter::Rendered(const std::string& text, int pixelSize, engine::Color colour) {
    if (text.empty()) return nullptr;
    Key key{text, pixelSize, Packed(colour)};
    auto found = cache_.find(key);
    if (found != cache_.end()) {
        ages_.splice(ages_.begin(), ages_, found->second.age);
        return &found->second;
    }
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return nullptr;
    SDL_Color sdlColour{Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), sdlColour);
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Entry entry{texture, surface->w, surface->h, {}};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;

    if (cache_.size() >= kCacheLimit) {
        auto oldest = cache_.find(ages_.back());
        SDL_DestroyTexture(oldest->second.texture);
        cache_.erase(oldest);
        ages_.pop_back();
    }
    ages_.push_front(key);
    entry.age = ages_.begin();
    return &cache_.emplace(std::move(key), entry).first->second;
}

SDL_Point TextPainter::Measure(const std::string& text, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    int w = 0, h = 0;
    if (font != nullptr && !text.empty() && TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = h = 0;
    if (font != nullptr && text.empty()) h = TTF_FontHeight(font);
    return {w, h};
}

void TextPainter::Draw(const std::string& text, int pixelSize, engine::Color colour, int x, int y) {
    Entry* entry = Rendered(text, pixelSize, colour);
    if (entry == nullptr) return;
    SDL_Rect target{x, y, entry->width, entry->height};
    SDL_RenderCopy(renderer_, entry->texture, nullptr, &target);
}
