#pragma once
// The one text lookup: text key to the text of the current language ("KR", "JP", "EN", "CHT",
// "CHS"), loaded from the "LocalizationText" resource on first use and again on each language
// change. A missing key, a missing table or a broken one gives the missing-key text, never a stop.

#include <functional>
#include <string>
#include <string_view>

#include "platform/device.h"
#include "platform/result.h"
#include "shell/localization_table.h"
#include "state/pref_keys.h"

class Localization {
  public:
    static constexpr std::string_view kStartLanguage = "KR";
    static constexpr std::string_view kTableResource = "LocalizationText";
    static constexpr std::string_view kLanguagePrefKey = PrefKeys::LocalCode;

    // The text of the key in the current language, or the missing-key text.
    static std::string GetText(std::string_view key);
    // Sets the language (an empty code picks one from the device language, an unknown one is "EN"),
    // reloads the table when it changed, and stores the code under "LOCALCODE" and in the record's
    // LocalCode.
    static void SetLanguage(std::string_view code);
    // The current language, choosing one first when none is set.
    static std::string InitLanguage();
    static const std::string& language() { return _language; }

    // The code of a device language; languages without texts of their own get "EN".
    static std::string LanguageForDevice(platform::SystemLanguage language);
    // Whether `code` is one of the five languages the text table has.
    static bool IsLanguage(std::string_view code);
    static std::string MissingText(std::string_view key, std::string_view language);

    // Where the table's XML text comes from; the default reads the "LocalizationText" resource.
    using TableSource = std::function<platform::Result<std::string>()>;
    static void SetTableSource(TableSource source);
    // Back to the start of a run: language "KR", nothing loaded, the default table source.
    static void Reset();

  private:
    static void Reload();

    static inline LocalizationTable::Content _content;
    static inline std::string _language{kStartLanguage};
    // Set by a load, failed or not, so a broken table is reported once rather than at every lookup.
    static inline bool loaded_ = false;
    static inline TableSource source_;
};
