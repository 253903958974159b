#include "shell/localization_update_component_text.h"

#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "shell/localization.h"

LocalizationUpdateComponentText* LocalizationUpdateComponentText::Create(engine::GameObject* parent) {
    return parent->scene()
        ->CreateObject("LocalizationUpdateComponentText", parent)
        ->AddComponent<LocalizationUpdateComponentText>();
}

void LocalizationUpdateComponentText::Awake() {
    _language = Localization::InitLanguage();
}

void LocalizationUpdateComponentText::Start() {
    SetAllText(false);
}

void LocalizationUpdateComponentText::Update() {
    const std::string stored = engine::PlayerPrefs::GetString(Localization::kLanguagePrefKey);
    if (stored == _language) return;
    _language = stored;
    engine::PlayerPrefs::SetString(Localization::kLanguagePrefKey, _language);
    SetAllText(true);
}

void LocalizationUpdateComponentText::SetAllText(bool refreshWorld) {
    for (const LanguageSet& binding : list) binding.SetText();
    const auto ask = [](const std::function<bool()>& question) { return question && question(); };
    if (!refreshWorld || ask(links.isCombatPause) || ask(links.isFirstLoginScreen)) return;
    for (const std::function<void()>* panel :
         {&links.shopCards, &links.achievementRows, &links.achievementPanel, &links.attendance,
          &links.autoItems, &links.accountLabel, &links.versionLabels}) {
        if (*panel) (*panel)();
    }
}

void LocalizationUpdateComponentText::SetLanguage(std::string_view code) {
    Localization::SetLanguage(code);
    SetAllText(true);
}

void LocalizationUpdateComponentText::Bind(std::string key, engine::Text* label) {
    list.push_back({std::move(key), label});
    list.back().SetText();
}
