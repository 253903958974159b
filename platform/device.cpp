/*
 * Answers questions about the machine from the environment, the user database, system files and
 * uname, keeping no state between calls. Language goes from the first non-empty variable through
 * LanguageFromLocale to LocaleParts; DataFolder falls from one variable to the next and ends at
 * HomeFolder. Both read variables through the lookup they are given, while Model and
 * OperatingSystem ask the machine directly. A missing source leads to the next fallback, and only
 * DataFolder can end in an error.
 */
#include "platform/device.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAppFolder = "idlethrow";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// "zh_Hant_TW.UTF-8@x" or "zh-Hant-TW" to {"zh", "hant", "tw"}.
std::vector<std::string> LocaleParts(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    for (const char c : locale) {
        if (c == '_' || c == '-') {
            parts.push_back(Lower(part));
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no separator after it. It is added even when empty, so the list has at
    // least one entry, which front() and begin() + 1 rely on.
    parts.push_back(Lower(part));
    return parts;
}

// A script tag decides; without one, the regions that write Traditional characters do.
bool IsTraditionalChinese(const std::vector<std::string>& parts) {
    const auto has = [&](std::string_view tag) {
        return std::find(parts.begin() + 1, parts.end(), tag) != parts.end();
    };
    // Checked before the regions: "zh_Hans_HK" is Simplified although "hk" alone would mean
    // Traditional.
    if (has("hans")) return false;
    return has("hant") || has("tw") || has("hk") || has("mo");
}

// A file that cannot be read gives an empty text, which Model treats as a name not told.
std::string FirstLine(const fs::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// PRETTY_NAME of os-release, without its quotes.
std::string DistributionName() {
    std::ifstream file("/etc/os-release");
    static constexpr std::string_view kKey = "PRETTY_NAME=";
    for (std::string line; std::getline(file, line);) {
        if (line.compare(0, kKey.size(), kKey) != 0) continue;
        std::string value = line.substr(kKey.size());
        // With a size of 1 a lone quote would match itself as both ends, and size() - 2 would wrap
        // around.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return "";
}

std::string HomeFolder(const EnvironmentLookup& environment) {
    if (const auto home = environment("HOME"); home && !home->empty()) return *home;
    // getpwuid returns shared storage that a later call may overwrite; the text is copied on
    // return.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return "";
}

}  // namespace

std::optional<std::string> Device::ProcessEnvironment(std::string_view name) {
    // getenv needs a terminated text, which a string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    const std::vector<std::string> parts = LocaleParts(locale);
    const std::string& language = parts.front();
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "zh") {
        return IsTraditionalChinese(parts) ? SystemLanguage::ChineseTraditional
                                           : SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::English;
}

SystemLanguage Device::Language(const EnvironmentLookup& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, but one with another value ends the search: LC_ALL=C
        // gives English even with LANG=ko_KR.UTF-8.
        if (const auto value = environment(name); value && !value->empty()) return LanguageFromLocale(*value);
    }
    return SystemLanguage::English;
}

Result<fs::path> Device::DataFolder(const EnvironmentLookup& environment) {
    if (const auto folder = environment("IDLETHROW_DATA_DIR"); folder && !folder->empty()) {
        // Taken as given: no app folder is added, and a relative path is accepted.
        return fs::path(*folder);
    }
    // The base-directory rules say a relative XDG_DATA_HOME is to be ignored.
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        return fs::path(*xdg) / kAppFolder;
    }
    const std::string home = HomeFolder(environment);
    if (home.empty()) return Fail("no data folder: set IDLETHROW_DATA_DIR or HOME");
    return fs::path(home) / ".local" / "share" / kAppFolder;
}

std::string Device::Model() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // With one name empty the sum is just the other, without a stray blank.
    const std::string model = vendor.empty() || product.empty() ? vendor + product : vendor + " " + product;
    if (!model.empty()) return model;
    utsname system{};
    return ::uname(&system) == 0 ? system.machine : "unknown";
}

std::string Device::OperatingSystem() {
    utsname system{};
    const std::string kernel = ::uname(&system) == 0
                                   ? std::string(system.sysname) + " " + system.release + " " + system.machine
                                   : "";
    const std::string distribution = DistributionName();
    if (distribution.empty()) return kernel.empty() ? "unknown" : kernel;
    // For example "Some Linux 1 (Linux 6.1.0 x86_64)"; with one half missing the other stands
    // alone.
    return kernel.empty() ? distribution : distribution + " (" + kernel + ")";
}

}  // namespace platform
