#pragma once
// What the game asks of the device it runs on: the system language, the data folder, and the model
// and operating system texts shown in support mail.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

enum class SystemLanguage { English, Korean, Japanese, ChineseSimplified, ChineseTraditional };

// Reads one environment variable; nullopt when unset. Tests pass their own table.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

class Device {
  public:
    static std::optional<std::string> ProcessEnvironment(std::string_view name);

    // "ko_KR.UTF-8" Korean, "ja" Japanese, "zh_Hant" or (without a "Hans" script) "zh_TW", "zh_HK",
    // "zh_MO" Chinese Traditional, other "zh" Chinese Simplified, anything else ("C", "POSIX") English.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // From the first set one of LC_ALL, LC_MESSAGES and LANG, as the C library picks message texts.
    static SystemLanguage Language(const EnvironmentLookup& environment = ProcessEnvironment);

    // $IDLETHROW_DATA_DIR, else $XDG_DATA_HOME/idlethrow (when absolute), else ~/.local/share/idlethrow.
    // Not created here; the writers create it.
    static Result<std::filesystem::path> DataFolder(
        const EnvironmentLookup& environment = ProcessEnvironment);

    // Maker and product name of the machine when the system tells them, else its architecture.
    static std::string Model();
    // Distribution name with kernel release and architecture.
    static std::string OperatingSystem();
};

}  // namespace platform
