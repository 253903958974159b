#pragma once
// How each sprite name of the game is drawn, read from data/pictures.json: an icon of an installed set
// (with a tint where one icon serves several names), a rounded tile or frame around it (buttons, panels,
// item tiers), lettering for pictures of words (banners), or a sky-and-ground gradient (stage backgrounds).

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/icon_sets.h"
#include "engine/math.h"
#include "platform/result.h"

struct Picture {
    struct Gradient {
        engine::Color top;
        engine::Color bottom;
    };

    std::string icon;                    // "prefix:name" of an installed set; empty: no icon
    std::optional<engine::Color> tint;   // the icon recoloured: its shading kept, its hue this colour's
    std::optional<engine::Color> colour; // multiplies the icon (the one-colour sets are white)
    std::optional<engine::Color> fill;   // a rounded tile under the icon
    std::optional<engine::Color> border; // a rounded frame over it
    float inset = 0;                     // the icon's margin inside the rect, as a share of its shorter side
    // Words lettered over the tile, for pictures of text (banners); the icon then stands at the left end.
    std::string caption;
    // A backdrop scene instead: the sky above the horizon, the ground below it.
    std::optional<Gradient> sky;
    std::optional<Gradient> ground;
    float horizon = 0.35f;  // the ground's share of the height

    bool scene() const { return sky.has_value(); }
};

class PictureMap {
  public:
    static constexpr std::string_view kResource = "pictures";

    // Reads the mapping; an error names the entry and field that are wrong.
    static platform::Result<PictureMap> Parse(std::string_view json);

    // The picture of a sprite name: its own entry, else the entry of the name a rewrite rule gives it
    // ("BossIcon_Boss_X" is drawn as "Boss_X"); null when there is none.
    const Picture* Find(std::string_view sprite) const;

    const std::vector<IconSetSource>& sets() const { return sets_; }
    // Every icon the entries name.
    std::set<std::string, std::less<>> icons() const;
    // Every entry's name.
    std::vector<std::string> names() const;

  private:
    struct SameAs {
        std::string prefix;
        std::string replacement;
    };

    std::vector<IconSetSource> sets_;
    std::vector<SameAs> sameAs_;
    std::map<std::string, Picture, std::less<>> pictures_;
};
