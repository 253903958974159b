/*
 * Loads the wanted icons out of installed icon set files and turns one at a time into a standalone
 * SVG document. Read parses each set's JSON through a filter, paints the bodies white and stores
 * them under "prefix:name"; Find and Document then work from that map alone, without touching the
 * disk. A set that fails to load is noted and skipped, so the other sets still load.
 */
#include "app/icon_sets.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/file_io.h"

namespace {

constexpr std::string_view kPlainColour = "currentColor";
constexpr std::string_view kWhite = "#ffffff";

std::string Paint(std::string body) {
    // The search resumes after the inserted text, so each replacement is passed over once.
    for (size_t at = body.find(kPlainColour); at != std::string::npos; at = body.find(kPlainColour, at)) {
        body.replace(at, kPlainColour.size(), kWhite);
        at += kWhite.size();
    }
    return body;
}

// The icon's own number wins over the one its set shares, and the fallback serves when neither
// holds a number.
float Number(const nlohmann::json& icon, const nlohmann::json& set, const char* key, float fallback) {
    if (const auto own = icon.find(key); own != icon.end() && own->is_number()) return own->get<float>();
    if (const auto shared = set.find(key); shared != set.end() && shared->is_number()) return shared->get<float>();
    return fallback;
}

// One number of an SVG attribute.
std::string Text(float value) {
    // std::to_string writes six decimals, so 16 becomes "16.000000", then "16." and at last "16";
    // 0.5 becomes "0.5".
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::filesystem::path IconSets::InstalledFolder() {
    // An empty variable counts as unset.
    if (const char* chosen = std::getenv("IDLETHROW_ICONS"); chosen != nullptr && *chosen != '\0') return chosen;
    return IDLETHROW_ICON_DIR;
}

IconSets IconSets::Read(const std::filesystem::path& folder, const std::vector<IconSetSource>& sets,
                        const std::set<std::string, std::less<>>& wanted) {
    IconSets read;
    for (const IconSetSource& source : sets) {
        const std::filesystem::path file = folder / "node_modules" / source.package / "icons.json";
        const platform::Result<std::string> text = platform::ReadWholeFile(file);
        if (!text) {
            read.missing_.push_back(source.package + " (" + text.Error() + ")");
            continue;
        }
        // Only the wanted icons are kept while parsing: a set holds thousands.
        const std::string prefix = source.prefix + ":";
        std::string topKey;
        // Returning false on a key drops its value. Depth 1 holds the file's top keys and depth 2
        // the keys inside them, so only names directly under "icons" are filtered; shared keys
        // such as "width" stay for Number to fall back on.
        const auto keep = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            if (event != nlohmann::json::parse_event_t::key) return true;
            if (depth == 1) topKey = parsed.get<std::string>();
            if (depth != 2 || topKey != "icons") return true;
            return wanted.contains(prefix + parsed.get<std::string>());
        };
        // With exceptions turned off, broken JSON comes back as a discarded value, which the next
        // test reports like any other misshapen file.
        const nlohmann::json set = nlohmann::json::parse(text.Value(), keep, false);
        if (set.is_discarded() || !set.is_object() || !set.contains("icons") || !set["icons"].is_object()) {
            read.missing_.push_back(source.package + " (" + file.string() + " is not an icon set)");
            continue;
        }
        for (const auto& [name, icon] : set["icons"].items()) {
            if (!icon.is_object()) continue;
            const auto body = icon.find("body");
            read.icons_[prefix + name] = {Paint(body != icon.end() && body->is_string() ? body->get<std::string>() : ""),
                                          Number(icon, set, "left", 0), Number(icon, set, "top", 0),
                                          Number(icon, set, "width", 16), Number(icon, set, "height", 16)};
        }
    }
    return read;
}

const IconSets::Icon* IconSets::Find(std::string_view icon) const {
    const auto found = icons_.find(icon);
    return found == icons_.end() ? nullptr : &found->second;
}

std::string IconSets::Document(std::string_view name, float degrees, bool mirrored) const {
    const Icon* icon = Find(name);
    if (icon == nullptr) return {};
    const float cx = icon->left + icon->width / 2;
    const float cy = icon->top + icon->height / 2;
    const bool turned = degrees != 0;
    // The diagonal is the widest the box can get at any angle: a 16 by 16 icon gets a square of
    // about 22.63, its view starting about 3.31 left of and above the icon's box.
    const float w = turned ? std::hypot(icon->width, icon->height) : icon->width;
    const float h = turned ? w : icon->height;
    std::string transform;
    if (turned) transform += "rotate(" + Text(degrees) + " " + Text(cx) + " " + Text(cy) + ") ";
    // Maps x to 2 * cx - x, so with cx = 8 a point at 3 lands on 13. SVG applies the last
    // transform in the list first: the body is mirrored, then turned.
    if (mirrored) transform += "translate(" + Text(2 * cx) + " 0) scale(-1 1)";
    const std::string body = transform.empty() ? icon->body : "<g transform=\"" + transform + "\">" + icon->body + "</g>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Text(w) + "\" height=\"" + Text(h) +
           "\" viewBox=\"" + Text(cx - w / 2) + " " + Text(cy - h / 2) + " " + Text(w) + " " + Text(h) + "\">" + body +
           "</svg>";
}
