/*
 * Parses the JSON that says how each named sprite is drawn, and looks sprites up in it. Parse
 * reads the icon sets first, then the optional "sameAs" rules, then the pictures, because each
 * picture's icon is checked against the sets already read. The first fault found fails the whole
 * parse, with a message naming the entry. Find answers from the parsed map, falling back on the
 * rules, and icons() gathers the names to be loaded from the sets.
 */
#include "app/picture_map.h"

#include <algorithm>

#include "app/rich_text.h"
#include "platform/json.h"
#include "platform/json_reader.h"

namespace {

constexpr float kDefaultTileInset = 0.14f;

// An absent key is a success that leaves the optional empty, so callers can tell "not given" from
// any colour; the output is written only once the value has parsed.
platform::Status ReadColour(const platform::Json& entry, std::string_view key, const std::string& where,
                            std::optional<engine::Color>& out) {
    if (!entry.contains(key)) return {};
    engine::Color colour;
    const platform::Json& value = entry[std::string(key)];
    if (!value.is_string() || !ParseColourName(value.get<std::string>(), colour))
        return platform::Fail(where + "." + std::string(key) + ": expected a colour such as \"#rrggbb\"");
    out = colour;
    return {};
}

// Follows the same rule as ReadColour for an absent key; the array must hold exactly two colours,
// the top one first.
platform::Status ReadGradient(const platform::Json& entry, std::string_view key, const std::string& where,
                              std::optional<Picture::Gradient>& out) {
    if (!entry.contains(key)) return {};
    const platform::Json& value = entry[std::string(key)];
    engine::Color top, bottom;
    if (!value.is_array() || value.size() != 2 || !value[0].is_string() || !value[1].is_string() ||
        !ParseColourName(value[0].get<std::string>(), top) || !ParseColourName(value[1].get<std::string>(), bottom))
        return platform::Fail(where + "." + std::string(key) + ": expected [top colour, bottom colour]");
    out = Picture::Gradient{top, bottom};
    return {};
}

platform::Result<Picture> ReadPicture(const platform::Json& entry, const std::string& where) {
    if (!entry.is_object()) return platform::Fail(where + ": expected an object");
    Picture picture;
    platform::JsonReader reader(entry, where);
    reader.Read("icon", picture.icon).Read("caption", picture.caption).Read("horizon", picture.horizon);
    if (!reader.Ok()) return platform::Fail(reader.Error());
    // Each pair ties a JSON key to the address of the field it fills, so a new colour key needs
    // only another pair here.
    for (const auto& [key, out] : {std::pair{"tint", &picture.tint}, std::pair{"colour", &picture.colour},
                                   std::pair{"fill", &picture.fill}, std::pair{"border", &picture.border}}) {
        if (platform::Status read = ReadColour(entry, key, where, *out); !read) return platform::Fail(read.Error());
    }
    for (const auto& [key, out] : {std::pair{"sky", &picture.sky}, std::pair{"ground", &picture.ground}}) {
        if (platform::Status read = ReadGradient(entry, key, where, *out); !read) return platform::Fail(read.Error());
    }
    // Both or neither: this lets the emptiness test below look at the sky alone.
    if (picture.sky.has_value() != picture.ground.has_value())
        return platform::Fail(where + ": a scene needs both \"sky\" and \"ground\"");
    if (!picture.icon.empty() && picture.icon.find(':') == std::string::npos)
        return platform::Fail(where + ".icon: expected \"set:name\"");
    // A tint or a colour by itself draws nothing, so an entry holding only those is refused.
    if (picture.icon.empty() && picture.caption.empty() && !picture.fill && !picture.border && !picture.sky)
        return platform::Fail(where + ": names no icon, caption, tile, frame or scene");
    // Written as a negated range so that a NaN, which fails every comparison, is refused as well.
    if (!(picture.horizon >= 0 && picture.horizon <= 1)) return platform::Fail(where + ".horizon: expected 0..1");
    // The default depends on the fill, so it is set after the colours are read and before the
    // entry's own "inset" can replace it: 0.14 with a fill, 0 without.
    picture.inset = picture.fill ? kDefaultTileInset : 0;
    reader.Read("inset", picture.inset);
    if (!(picture.inset >= 0 && picture.inset < 0.5f)) return platform::Fail(where + ".inset: expected 0..0.5");
    return picture;
}

}  // namespace

platform::Result<PictureMap> PictureMap::Parse(std::string_view json) {
    platform::Result<platform::Json> parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("pictures: " + parsed.Error());
    const platform::Json& root = parsed.Value();
    if (!root.is_object() || !root.contains("sets") || !root["sets"].is_array() || !root.contains("pictures") ||
        !root["pictures"].is_object())
        return platform::Fail("pictures: expected \"sets\" (an array) and \"pictures\" (an object)");

    PictureMap map;
    for (size_t i = 0; i < root["sets"].size(); ++i) {
        IconSetSource source;
        platform::JsonReader reader(root["sets"][i], "pictures: sets[" + std::to_string(i) + "]");
        reader.Required("prefix", source.prefix).Required("package", source.package);
        if (!reader.Ok()) return platform::Fail(reader.Error());
        map.sets_.push_back(std::move(source));
    }
    if (root.contains("sameAs")) {
        const platform::Json& rules = root["sameAs"];
        if (!rules.is_array()) return platform::Fail("pictures: \"sameAs\" must be an array");
        for (size_t i = 0; i < rules.size(); ++i) {
            SameAs rule;
            platform::JsonReader reader(rules[i], "pictures: sameAs[" + std::to_string(i) + "]");
            reader.Required("prefix", rule.prefix).Required("as", rule.replacement);
            if (!reader.Ok()) return platform::Fail(reader.Error());
            // Every name starts with the empty string, so such a rule would apply to all sprites.
            if (rule.prefix.empty()) return platform::Fail("pictures: sameAs[" + std::to_string(i) + "]: empty prefix");
            map.sameAs_.push_back(std::move(rule));
        }
    }
    for (const auto& [name, entry] : root["pictures"].items()) {
        platform::Result<Picture> picture = ReadPicture(entry, "pictures: " + name);
        if (!picture) return platform::Fail(picture.Error());
        const std::string_view icon = picture.Value().icon;
        if (!icon.empty()) {
            // ReadPicture has already refused an icon without a colon, so the cut finds one:
            // "abc:sword" gives "abc".
            const std::string_view prefix = icon.substr(0, icon.find(':'));
            const bool known = std::any_of(map.sets_.begin(), map.sets_.end(),
                                           [prefix](const IconSetSource& s) { return s.prefix == prefix; });
            if (!known) return platform::Fail("pictures: " + name + ".icon: no set has the prefix " + std::string(prefix));
        }
        // The icon and prefix views point into this picture's string, so the move must come after
        // their last use.
        map.pictures_.emplace(name, std::move(picture).Value());
    }
    return map;
}

// A sprite's own entry wins. Otherwise the rules are tried in file order, and one whose rewritten
// name has no picture gives way to the next. With prefix "big_" and replacement "small_",
// "big_tree" is looked up as "small_tree". The rewritten name is not put through the rules again,
// so rules do not chain and cannot loop.
const Picture* PictureMap::Find(std::string_view sprite) const {
    if (const auto found = pictures_.find(sprite); found != pictures_.end()) return &found->second;
    for (const SameAs& rule : sameAs_) {
        if (!sprite.starts_with(rule.prefix)) continue;
        const std::string other = rule.replacement + std::string(sprite.substr(rule.prefix.size()));
        if (const auto found = pictures_.find(other); found != pictures_.end()) return &found->second;
    }
    return nullptr;
}

// Pictures sharing an icon add it once, and those drawn without an icon add nothing. The set has
// the type that IconSets::Read takes as its wanted names.
std::set<std::string, std::less<>> PictureMap::icons() const {
    std::set<std::string, std::less<>> icons;
    for (const auto& [name, picture] : pictures_) {
        if (!picture.icon.empty()) icons.insert(picture.icon);
    }
    return icons;
}

// Lists only the names with an entry of their own; a sprite that Find reaches through a "sameAs"
// rule does not appear.
std::vector<std::string> PictureMap::names() const {
    std::vector<std::string> names;
    for (const auto& [name, picture] : pictures_) names.push_back(name);
    return names;
}
