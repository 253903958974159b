/*
 * Holds the texts of one language in static state and answers lookups from it. The table is read
 * by the first GetText or by a language change, through either the injected source or the
 * resource, and LocalizationTable parses it. SetLanguage also writes the choice to the preferences
 * and the player record.
 */
#include "shell/localization.h"

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "state/player_data.h"

namespace {

platform::Result<std::string> ReadTableResource() {
    std::optional<std::string> text = engine::Resources::LoadText(Localization::kTableResource);
    if (!text) return platform::Fail("no such resource");
    return std::move(*text);
}

}  // namespace

std::string Localization::LanguageForDevice(platform::SystemLanguage language) {
    switch (language) {
        case platform::SystemLanguage::Korean:
            return "KR";
        case platform::SystemLanguage::Japanese:
            return "JP";
        case platform::SystemLanguage::ChineseSimplified:
            return "CHS";
        case platform::SystemLanguage::ChineseTraditional:
            return "CHT";
        case platform::SystemLanguage::English:
            // English and any device language not listed leave the switch and get "EN".
            break;
    }
    return "EN";
}

std::string Localization::MissingText(std::string_view key, std::string_view language) {
    return std::string(key) + "[" + std::string(language) + "] No Text defiend";
}

std::string Localization::GetText(std::string_view key) {
    if (_content.empty() && !loaded_) Reload();
    const auto found = _content.find(std::string(key));
    // An entry with an empty text is treated like a missing key, so a label shows which key is at
    // fault.
    if (found != _content.end() && !found->second.empty()) return found->second;
    return MissingText(key, _language);
}

bool Localization::IsLanguage(std::string_view code) {
    for (std::string_view known : {"KR", "JP", "EN", "CHT", "CHS"}) {
        if (code == known) return true;
    }
    return false;
}

void Localization::SetLanguage(std::string_view code) {
    std::string chosen = code.empty() ? LanguageForDevice(platform::Device::Language()) : std::string(code);
    if (!IsLanguage(chosen)) {
        engine::Log::Warning("language \"" + chosen + "\" has no texts; using EN");
        chosen = "EN";
    }
    // The table is read again only for a real change, but the preference and the record below are
    // written either way, so they match _language even if they were never stored before.
    if (chosen != _language) {
        _language = chosen;
        Reload();
    }
    engine::PlayerPrefs::SetString(kLanguagePrefKey, _language);
    PlayerData::Record().LocalCode = _language;
}

std::string Localization::InitLanguage() {
    if (_language.empty()) SetLanguage({});
    return _language;
}

void Localization::SetTableSource(TableSource source) {
    source_ = std::move(source);
    // Dropping the texts and the flag makes the next GetText read from the new source; nothing is
    // read here.
    _content.clear();
    loaded_ = false;
}

void Localization::Reset() {
    // Set directly rather than through SetLanguage, so the stored preference and the record stay
    // as they are.
    _language = std::string(kStartLanguage);
    SetTableSource({});
}

void Localization::Reload() {
    // Cleared before reading, so a failed load leaves no texts of the previous language behind.
    _content.clear();
    loaded_ = true;
    // With no source set, as after Reset, the resource is read.
    platform::Result<std::string> text = source_ ? source_() : ReadTableResource();
    if (!text) {
        engine::Log::Error("Localization: the text table \"" + std::string(kTableResource) +
                           "\" could not be read: " + text.Error());
        return;
    }
    platform::Result<LocalizationTable::Content> content = LocalizationTable::Parse(text.Value(), _language);
    if (!content) {
        engine::Log::Error("Localization: " + content.Error());
        return;
    }
    _content = std::move(content).Value();
}
