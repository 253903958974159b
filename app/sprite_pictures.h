#pragma once
// The sprites' pictures for one renderer: the mapping and the installed icons (read once per process),
// and each icon rasterised near the pixel size it is drawn at, kept as a texture. A name without a
// picture, and every name while the icon sets are not installed, is left to the caller's plain tile.

#include <SDL.h>

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "app/icon_sets.h"
#include "app/picture_map.h"

class SpritePictures {
  public:
    struct Installed {
        PictureMap map;
        IconSets icons;
    };
    // The mapping's text and the icons it names from the sets installed in the folder; an unreadable
    // mapping is logged as an error (no pictures), missing sets as one warning (their names get none).
    static Installed Load(std::string_view mapping, const std::filesystem::path& iconFolder);
    // data/pictures.json with the installed sets, loaded on first use.
    static const Installed& Shared();

    explicit SpritePictures(SDL_Renderer* renderer, const Installed& installed = Shared());
    ~SpritePictures();
    SpritePictures(const SpritePictures&) = delete;
    SpritePictures& operator=(const SpritePictures&) = delete;

    const Picture* Find(std::string_view sprite) const { return installed_.map.Find(sprite); }
    // A new frame is drawn.
    void BeginFrame() { ++frame_; }

    // How a picture's icon is drawn in a box: the texture, drawn `scale` times its own size around the
    // box's middle.
    struct Drawn {
        SDL_Texture* texture = nullptr;
        float scale = 1;
    };
    // The picture's icon fitted into a box of that many pixels, greyed for unavailable items, turned
    // clockwise and mirrored as asked; no texture when the icon is not installed or cannot be drawn.
    // It is rasterised at the box's own size, turned to the nearest angle step, so that it is copied
    // unscaled and unturned (the software renderer's quick copy); while an icon keeps changing size
    // (an animation), at the next size step instead, so that it is not rasterised every frame.
    Drawn Icon(const Picture& picture, int width, int height, bool greyed, float degrees = 0, bool mirrored = false);

    // The square size an animated icon drawn `pixels` wide is rasterised at.
    static int SizeStep(int pixels);
    static constexpr int kAngleStep = 10;  // degrees

  private:
    using Look = std::tuple<std::string, uint32_t, bool, int, bool>;  // icon, tint, greyed, angle, mirrored
    using Key = std::pair<Look, std::pair<int, int>>;                  // and the box it fits
    struct Entry {
        SDL_Texture* texture;
        std::list<Key>::iterator age;
    };

    SDL_Texture* Cached(const Picture& picture, Key key);
    SDL_Texture* Rasterise(const Picture& picture, const Key& key) const;

    // An icon rasterised again within this many frames is taken to be animated.
    static constexpr int64_t kAnimatedFrames = 10;

    static constexpr size_t kCacheLimit = 384;

    SDL_Renderer* renderer_;
    const Installed& installed_;
    std::map<Key, Entry> cache_;
    std::list<Key> ages_;  // most recently used first
    std::map<Look, int64_t> lastRasterised_;  // frame
    int64_t frame_ = 0;
};
