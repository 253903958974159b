/*
 * Turns SVG icons into recoloured textures and keeps them in a least-recently-used cache. Load
 * pairs the picture map with the installed icon sets; after that Icon picks a texture size, Cached
 * looks the key up, and Rasterise draws the icon on a miss. A key joins the look (icon, tint,
 * grey, angle, mirroring) with the pixel size. cache_ and ages_ hold the same keys and must change
 * together, since each entry points at its place in the age list.
 */
#include "app/sprite_pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "app/hsv.h"
#include "app/pixel_format.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace {

constexpr int kLargestIcon = 1024;
// Grey and white parts of a tinted icon take this share of the tint's saturation, so that one icon serves
// several kinds also where it has no colour of its own.
constexpr float kTintFloor = 0.45f;

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Tints that round to the same four bytes give the same key part, so they can share one texture.
uint32_t Packed(const std::optional<engine::Color>& c) {
    if (!c) return 0;
    return static_cast<uint32_t>(Byte(c->r)) << 24 | static_cast<uint32_t>(Byte(c->g)) << 16 |
           static_cast<uint32_t>(Byte(c->b)) << 8 | Byte(c->a);
}

// Recolours the pixels in place: the tint's hue with the pixel's own value (its shading) and its
// saturation scaled by the tint's; greyed drops the colour altogether.
void Recolour(SDL_Surface* surface, const std::optional<engine::Color>& tint, bool greyed) {
    if (!tint && !greyed) return;
    const Hsv target = tint ? ToHsv(*tint) : Hsv{0, 1, 1};
    for (int y = 0; y < surface->h; ++y) {
        uint8_t* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, p += 4) {
            if (p[3] == 0) continue;
            Hsv c = ToHsv({static_cast<float>(p[0]) / 255, static_cast<float>(p[1]) / 255,
                           static_cast<float>(p[2]) / 255, 1});
            // A grey pixel (saturation 0) gets 0.45 of the tint's saturation and a fully coloured
            // one all of it; one at 0.5 gets 0.725.
            if (tint) c = {target.h, target.s * (kTintFloor + (1 - kTintFloor) * c.s), c.v};
            if (greyed) c.s = 0;
            const engine::Color out = FromHsv(c);
            p[0] = Byte(out.r), p[1] = Byte(out.g), p[2] = Byte(out.b);
        }
    }
}

}  // namespace

// A mapping that fails to parse is logged and gives an empty result, while a missing icon set
// costs only a warning and leaves the other sets usable.
SpritePictures::Installed SpritePictures::Load(std::string_view mapping, const std::filesystem::path& iconFolder) {
    Installed installed;
    platform::Result<PictureMap> map = PictureMap::Parse(mapping);
    if (!map) {
        engine::Log::Error(map.Error() + "; sprites are drawn as plain tiles");
        return installed;
    }
    installed.map = std::move(map).Value();
    installed.icons = IconSets::Read(iconFolder, installed.map.sets(), installed.map.icons());
    if (!installed.icons.missingSets().empty()) {
        std::string sets;
        for (const std::string& set : installed.icons.missingSets()) sets += (sets.empty() ? "" : ", ") + set;
        engine::Log::Warning("pictures: icon sets not installed in " + iconFolder.string() + ": " + sets +
                             "; their sprites are drawn as plain tiles (scripts/setup installs them)");
    }
    return installed;
}

const SpritePictures::Installed& SpritePictures::Shared() {
    static const Installed installed =
        Load(engine::Resources::LoadText(PictureMap::kResource).value_or(""), IconSets::InstalledFolder());
    return installed;
}

SpritePictures::SpritePictures(SDL_Renderer* renderer, const Installed& installed)
    : renderer_(renderer), installed_(installed) {}

SpritePictures::~SpritePictures() {
    for (auto& [key, entry] : cache_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

// Rounds a size up to a coarse grid so that a growing icon needs few textures: 40 gives 48, 130
// gives 160 and 600 gives 640. Sizes of 0 or less give 8, and nothing exceeds 1024.
int SpritePictures::SizeStep(int pixels) {
    const int step = pixels <= 32 ? 8 : pixels <= 128 ? 16 : pixels <= 512 ? 32 : 64;
    return std::clamp((pixels + step - 1) / step * step, step, kLargestIcon);
}

SpritePictures::Drawn SpritePictures::Icon(const Picture& picture, int width, int height, bool greyed,
                                           float degrees, bool mirrored) {
    const IconSets::Icon* icon = installed_.icons.Find(picture.icon);
    if (icon == nullptr || width <= 0 || height <= 0) return {};
    const int turns = static_cast<int>(std::lround(degrees / kAngleStep));
    // The first remainder can be negative in C++; adding 360 and taking it again brings the angle
    // into 0 to 359, turning -90 into 270.
    const int angle = ((turns * kAngleStep) % 360 + 360) % 360;
    Look look{picture.icon, Packed(picture.tint), greyed, angle, mirrored};
    Key exact{look, {std::min(width, kLargestIcon), std::min(height, kLargestIcon)}};
    if (auto found = cache_.find(exact); found != cache_.end()) {
        ages_.splice(ages_.begin(), ages_, found->second.age);
        return {found->second.texture, 1};
    }
    const auto last = lastRasterised_.find(look);
    // The exact size is not cached here. If this look was rasterised less than kAnimatedFrames
    // ago, its size is taken to be changing, and a stepped texture serves instead of a new one for
    // each size on the way.
    const bool animated = last != lastRasterised_.end() && frame_ - last->second < kAnimatedFrames;
    if (!animated) return {Cached(picture, std::move(exact)), 1};
    // The icon's scale in a box is the smaller of the two fits, so the stepped square draws scaled by
    // the box's fit over the square's.
    const int step = SizeStep(std::max(width, height));
    // For a 512 x 512 icon in a 100 x 60 box the step is 112, fit is 60/512 and stepFit 112/512,
    // so the texture draws at 60/112, about 0.54.
    const float fit = std::min(static_cast<float>(width) / icon->width, static_cast<float>(height) / icon->height);
    const float stepFit = static_cast<float>(step) / std::max(icon->width, icon->height);
    return {Cached(picture, {std::move(look), {step, step}}), fit / stepFit};
}

SDL_Texture* SpritePictures::Cached(const Picture& picture, Key key) {
    if (auto found = cache_.find(key); found != cache_.end()) {
        ages_.splice(ages_.begin(), ages_, found->second.age);
        return found->second.texture;
    }
    // A failed icon is stored as null too, so it is not tried again, nor its warning repeated,
    // while the entry lasts.
    SDL_Texture* texture = Rasterise(picture, key);
    lastRasterised_[key.first] = frame_;
    if (cache_.size() >= kCacheLimit) {
        // The back of ages_ is the entry unused the longest. It is looked up before pop_back,
        // which destroys the key.
        auto oldest = cache_.find(ages_.back());
        if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
        cache_.erase(oldest);
        ages_.pop_back();
    }
    ages_.push_front(key);
    // Comes after push_front, since the entry keeps an iterator to its key's place; splicing later
    // moves that node without invalidating the iterator.
    cache_.emplace(std::move(key), Entry{texture, ages_.begin()});
    return texture;
}

SDL_Texture* SpritePictures::Rasterise(const Picture& picture, const Key& key) const {
    const auto& [icon, tint, greyed, angle, mirrored] = key.first;
    const IconSets::Icon* shape = installed_.icons.Find(icon);
    if (shape == nullptr) return nullptr;
    const std::string document = installed_.icons.Document(icon, static_cast<float>(angle), mirrored);
    // A turned icon lies in a square as wide as its diagonal, at the scale that fits it into the box.
    auto [width, height] = key.second;
    if (angle != 0) {
        const float fit = std::min(static_cast<float>(width) / shape->width, static_cast<float>(height) / shape->height);
        // A square icon fitted to 100 x 100 gets a square of 142, its diagonal of 141.4 rounded
        // up.
        width = height = static_cast<int>(std::ceil(fit * std::hypot(shape->width, shape->height)));
    }
    // SDL reads the bytes in place without copying them, so document must outlive source.
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* loaded = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source) SDL_RWclose(source);
    // RGBA32 puts the bytes in red, green, blue, alpha order on any machine, which Recolour's
    // indexing relies on.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (surface == nullptr) {
        engine::Log::Warning("pictures: cannot draw the icon " + icon + ": " + IMG_GetError());
        return nullptr;
    }
    Recolour(surface, picture.tint, greyed);
    SDL_Surface* picked = SDL_ConvertSurfaceFormat(surface, kPictureFormat, 0);
    SDL_FreeSurface(surface);
    SDL_Texture* texture = picked ? SDL_CreateTextureFromSurface(renderer_, picked) : nullptr;
    if (picked) SDL_FreeSurface(picked);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}
