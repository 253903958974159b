#pragma once
// The installed icon sets: one iconify JSON file per set (every icon's SVG body), which scripts/setup
// installs with npm into a folder of the build. Reads only the icons it is asked for.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct IconSetSource {
    std::string prefix;   // the "prefix:" icons of the mapping are named with
    std::string package;  // the npm package holding the set
};

class IconSets {
  public:
    struct Icon {
        std::string body;  // SVG elements, "currentColor" painted white so that a colour can tint them
        float left = 0, top = 0, width = 16, height = 16;  // the box the body is drawn in
    };

    // Where scripts/setup installs the sets: IDLETHROW_ICONS when set, else the build's folder.
    static std::filesystem::path InstalledFolder();

    // Reads <folder>/node_modules/<package>/icons.json of each set, keeping the wanted icons
    // ("prefix:name"). A set that cannot be read is named in missingSets().
    static IconSets Read(const std::filesystem::path& folder, const std::vector<IconSetSource>& sets,
                         const std::set<std::string, std::less<>>& wanted);

    // The icon, or null when it is not among those read.
    const Icon* Find(std::string_view icon) const;
    bool Has(std::string_view icon) const { return Find(icon) != nullptr; }
    // The icon's whole SVG document, turned clockwise by `degrees` about its middle (in a square box
    // that holds it at any angle) and mirrored left to right when asked; empty for an unknown icon.
    std::string Document(std::string_view icon, float degrees = 0, bool mirrored = false) const;
    // "package (reason)" for each set that could not be read.
    const std::vector<std::string>& missingSets() const { return missing_; }

  private:
    std::map<std::string, Icon, std::less<>> icons_;
    std::vector<std::string> missing_;
};
