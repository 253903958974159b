#pragma once
// Re-applies every bound label's text when the language changes, and with it the panels whose texts
// are built from the language (shop cards, achievement rows and panel, attendance, settings). A change of the
// "LOCALCODE" preference by any path is noticed within one frame.

#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/link.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "shell/language_set.h"

class LocalizationUpdateComponentText : public engine::Component,
                                        public engine::Singleton<LocalizationUpdateComponentText> {
  public:
    static LocalizationUpdateComponentText* Create(engine::GameObject* parent);
    static LocalizationUpdateComponentText* i() { return Instance(); }

    // Re-applies every bound text; with refreshWorld also the language-built panels, unless combat
    // is paused or the first-login screen shows.
    void SetAllText(bool refreshWorld);
    // The language buttons: sets the language, then re-applies everything.
    void SetLanguage(std::string_view code);
    // Binds a label to a key and gives it its text at once.
    void Bind(std::string key, engine::Text* label);
    // Binds the label in the scene's refresher, which the game always has.
    static void BindLabel(std::string key, engine::Text* label);

    std::string _language;
    std::vector<LanguageSet> list;

    // What the refresh asks of, and tells, components of the folders above the shell; their folders'
    // build steps fill these in. The panels are rebuilt in this order, the achievement rows (their
    // sheets and pictures) between the shop cards and the achievement panel.
    struct Links {
        engine::Link<bool()> isCombatPause{"LocalizationUpdateComponentText.isCombatPause"};
        engine::Link<bool()> isFirstLoginScreen{"LocalizationUpdateComponentText.isFirstLoginScreen"};
        // Every shop card view re-initialised.
        engine::Link<void()> shopCards{"LocalizationUpdateComponentText.shopCards"};
        // The achievement panel re-initialised.
        engine::Link<void()> achievementPanel{"LocalizationUpdateComponentText.achievementPanel"};
        // The calendar with its stored state.
        engine::Link<void()> attendance{"LocalizationUpdateComponentText.attendance"};
        // The settings panel's switches (the automatic potions, music and sound), account text and
        // version texts.
        engine::Link<void()> autoItems{"LocalizationUpdateComponentText.autoItems"};
        engine::Link<void()> accountLabel{"LocalizationUpdateComponentText.accountLabel"};
        engine::Link<void()> versionLabels{"LocalizationUpdateComponentText.versionLabels"};
    } links;

  protected:
    void Awake() override;
    // Each achievement row's claim sheet in the new language, and its picture.
    static void RebuildAchievementRows();
    void Start() override;
    void Update() override;

  private:
    // The preferences' change count at the last look at the stored language.
    uint64_t prefsRead_ = UINT64_MAX;
};
