#pragma once
// A small icon set installed the way scripts/setup installs the real ones, and the pictures of a mapping
// over it, for tests that draw.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/sprite_pictures.h"

namespace apptest {

// Red and plain (white, tintable) squares, a wide green bar, and an icon no mapping names.
inline constexpr std::string_view kFixtureSet = R"({"prefix": "fx", "width": 16, "height": 16, "icons": {
  "red": {"body": "<rect width=\"16\" height=\"16\" fill=\"#ff0000\"/>"},
  "plain": {"body": "<rect width=\"16\" height=\"16\" fill=\"currentColor\"/>"},
  "wide": {"body": "<rect width=\"32\" height=\"16\" fill=\"#00ff00\"/>", "width": 32},
  "unused": {"body": "<circle cx=\"8\" cy=\"8\" r=\"4\"/>"}}})";
inline constexpr std::string_view kFixturePackage = "@fixture/icons";

inline void InstallFixtureSet(const std::filesystem::path& folder) {
    const std::filesystem::path package = folder / "node_modules" / kFixturePackage;
    std::filesystem::create_directories(package);
    std::ofstream(package / "icons.json") << kFixtureSet;
}

// A mapping over the fixture set: the "sets" head and the given "pictures" entries.
inline std::string FixtureMapping(std::string_view pictures) {
    return std::string(R"({"sets": [{"prefix": "fx", "package": "@fixture/icons"}], "pictures": {)") +
           std::string(pictures) + "}}";
}

}  // namespace apptest
