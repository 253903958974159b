/*
 * Keeps bound labels and language-dependent panels in step with the language. Labels are collected
 * by Bind, written together in Start, and written again when SetLanguage is called or Update sees
 * another stored code. A full refresh also rebuilds the achievement rows and calls the linked
 * panels.
 */
#include "shell/localization_update_component_text.h"

#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "shell/localization.h"
#include "shell/sprite_loader.h"
#include "state/etc_table.h"

LocalizationUpdateComponentText* LocalizationUpdateComponentText::Create(engine::GameObject* parent) {
    return parent->scene()
        ->CreateObject("LocalizationUpdateComponentText", parent)
        ->AddComponent<LocalizationUpdateComponentText>();
}

void LocalizationUpdateComponentText::Awake() {
    _language = Localization::InitLanguage();
}

void LocalizationUpdateComponentText::Start() {
    // Writes the bound labels only; the shop cards, achievement rows and panels are left alone.
    SetAllText(false);
}

void LocalizationUpdateComponentText::Update() {
    // The stored language can only have moved with a change of the preferences.
    if (prefsRead_ == engine::PlayerPrefs::Changes()) return;
    prefsRead_ = engine::PlayerPrefs::Changes();
    const std::string stored = engine::PlayerPrefs::GetString(Localization::kLanguagePrefKey);
    // Preferences other than the language also move the change count, so an unchanged code ends
    // here.
    if (stored == _language) return;
    _language = stored;
    engine::PlayerPrefs::SetString(Localization::kLanguagePrefKey, _language);
    SetAllText(true);
}

void LocalizationUpdateComponentText::SetAllText(bool refreshWorld) {
    for (const LanguageSet& binding : list) binding.SetText();
    // The labels above are written in every case, but the rest waits while combat is paused or the
    // first login screen is up.
    if (!refreshWorld || links.isCombatPause() || links.isFirstLoginScreen()) return;
    links.shopCards();
    // Must run before the achievement panel's link below, so that the panel finds rows in the new
    // language.
    RebuildAchievementRows();
    for (const engine::Link<void()>* panel : {&links.achievementPanel, &links.attendance, &links.autoItems,
                                              &links.accountLabel, &links.versionLabels}) {
        (*panel)();
    }
}

void LocalizationUpdateComponentText::RebuildAchievementRows() {
    const SpriteLoader& sprites = SpriteLoader::Required();
    for (Achievement& row : ETCTable::Required().list) {
        row.BuildSheet([](const std::string& key) { return Localization::GetText(key); });
        row.spt = sprites.FindSprite(row.spt_Index).name;
    }
}

void LocalizationUpdateComponentText::SetLanguage(std::string_view code) {
    // Comes first because SetAllText reads its texts from the table loaded here.
    Localization::SetLanguage(code);
    SetAllText(true);
}

void LocalizationUpdateComponentText::Bind(std::string key, engine::Text* label) {
    list.push_back({std::move(key), label});
    // Written at once, so a label bound after Start does not stay blank until the next refresh.
    // The list keeps the raw pointer, so the label must live as long as its binding.
    list.back().SetText();
}

void LocalizationUpdateComponentText::BindLabel(std::string key, engine::Text* label) {
    Required().Bind(std::move(key), label);
}
