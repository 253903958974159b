/*
 * Checks that a name stays within the data folder, then tries the exact file and after it the name
 * with each known extension. The first file that can be read wins, and a failure is logged.
 */
#include "engine/resources.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Tried in order after the exact name.
constexpr std::array<std::string_view, 4> kExtensions = {".xml", ".json", ".txt", ".csv"};

// Relative, with no ".." step: the name cannot reach outside the folder.
bool StaysInside(const fs::path& name) {
    if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
    // Only a whole ".." step is refused, so "a/../b" fails while "a..b" passes.
    for (const fs::path& part : name) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ec;
    // Rules out folders, which some platforms let a stream open. The error code overload reports
    // trouble as false rather than throwing.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The default path is fixed when the program is built.
fs::path Resources::folder_ = fs::path(IDLETHROW_SOURCE_DIR) / "data";

std::optional<std::string> Resources::LoadText(std::string_view name) {
    fs::path relative{std::string(name)};
    if (!StaysInside(relative)) {
        Log::Error("Resources: refusing the name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    fs::path base = folder_ / relative;
    if (auto text = ReadFile(base)) return text;
    for (std::string_view extension : kExtensions) {
        fs::path candidate = base;
        // Appends rather than replaces: "table.v2" is tried as "table.v2.xml".
        candidate += extension;
        if (auto text = ReadFile(candidate)) return text;
    }
    Log::Error("Resources: no resource \"" + std::string(name) + "\" in " + folder_.string());
    return std::nullopt;
}

}  // namespace engine
