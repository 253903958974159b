#pragma once
// The heads-up display of gold, diamonds (Dia), souls, potions and the stage, and the only place the
// three currencies change: every grant or spend goes through ReAct_Gold, ReAct_Dia or ReAct_Soul,
// which move the balance, the lifetime sums and the labels together. Nothing here saves or checks a
// balance; a spending caller checks first and asks PlayerData for a save afterwards.
// It also opens and closes the menu windows, answers the back key with the exit confirmation, and
// carries the automation toggle, the new-dungeon mark and the first-purchase badge.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/link.h"
#include "engine/game_object.h"
#include "engine/sequence.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/gold_change_sign.h"

struct PlayerSaveData;

class ReActUI : public engine::Component, public engine::Singleton<ReActUI> {
  public:
    // Makes the HUD's objects under `parent` (the canvas) and its exit box under `exitBoxParent` (the
    // parent when null), and returns the component.
    static ReActUI* Create(engine::GameObject* parent, engine::GameObject* exitBoxParent = nullptr);

    void ReAct_Gold(uint64_t amount, GoldChangeSign sign);
    // Negative amounts spend.
    void ReAct_Dia(int32_t n);
    void ReAct_Soul(int32_t n);
    // Rewrites the gold and Dia labels.
    void RefreshUnits();
    // Rewrites the potion labels, except on the first-login screen or while combat is paused.
    void Refresh_PotionCount();
    // Rewrites the potion labels and plays the potion sound (after a potion was used).
    void ReAct_potions();
    void ReAct_StageValue();
    // Shows the codex new-item mark.
    void ReAct_GetNewItem();
    // Offers `count` potions of a colour for 1 Dia each: "RED_5", "GREEN_10", "YELLOW_1".
    void Purchase_potion(std::string_view code);

    // Plays the menu sound and marks a window as open; by the window's object name the codex redraws
    // its slots and hides its mark, the dungeon window shows and lays out its cards, the mailbox
    // fetches its mails and the achievement window shows and redraws its rows.
    void ReAct_Open(engine::GameObject* window);
    void ReAct_Close(engine::GameObject* window);
    // The exit confirmation's buttons. OK asks for a save and requests the quit once that save is no
    // longer in flight (or kQuitSaveWaitSeconds have passed); NO hides the confirmation.
    void OnTouch_GameExit_OK();
    void OnTouch_GameExit_NO();
    // The automation toggles, by the button object's name: "Btn_Auto_01" the developer's full auto
    // mode, "Btn_Auto_02" automatic potion use; the button then shows the flag's on or off sprite.
    void ReAct_Active(engine::GameObject* button);
    // Shows the new-dungeon mark for every dungeon whose required stage the player has passed and that
    // was not announced before, and records it as announced.
    void ReAct_GetNewDungeon();
    // A box's answer to the back key: while the button shows, the back key presses it and does nothing
    // else (when several show, the one drawn on top).
    void AnswerBackKey(engine::Button* button);
    // The player confirmed the exit and its save is done: the front end ends the process.
    bool isQuitRequested() const { return quitRequested_; }

    static constexpr std::string_view kFullAutoButton = "Btn_Auto_01";
    static constexpr std::string_view kAutoPotionButton = "Btn_Auto_02";
    static constexpr std::string_view kAutoOnSprite = "Btn_Auto_on";
    static constexpr std::string_view kAutoOffSprite = "Btn_Auto_off";
    // The longest real time the quit waits for the exit save (the save's own request gives up sooner).
    static constexpr float kQuitSaveWaitSeconds = 20;

    std::vector<engine::Text*> txt_PlayerGold;
    std::vector<engine::Text*> txt_PlayerDia;
    std::vector<engine::Text*> txt_PlayerSoul;
    engine::Text* txt_StageValue = nullptr;
    engine::Text* txt_posion_01_Quantity = nullptr;
    engine::Text* txt_posion_02_Quantity = nullptr;
    engine::Text* txt_posion_03_Quantity = nullptr;
    engine::Text* txt_posion_01_WB_Quantity = nullptr;
    engine::Text* txt_posion_02_WB_Quantity = nullptr;
    engine::GameObject* Mark_Index = nullptr;

    // Windows the back key closes, in order (the screen layout fills it).
    std::vector<engine::GameObject*> popupList;
    engine::GameObject* Sort_GameExit = nullptr;
    engine::GameObject* popup_one_firstPurchase = nullptr;
    engine::GameObject* Mark_Dungeon = nullptr;
    engine::Button* Btn_Auto_02 = nullptr;
    bool isOpenUI = false;

    // What the HUD asks of, and tells, components of the folders above the shell; each folder's build
    // step fills in the ones it answers.
    struct Links {
        engine::Link<bool()> isCombatPause{"ReActUI.isCombatPause"};
        engine::Link<bool()> isFirstLoginScreen{"ReActUI.isFirstLoginScreen"};
        // The current dungeon's objectName while the combat type is Dungeon, else nothing.
        engine::Link<std::optional<std::string>()> dungeonName{"ReActUI.dungeonName"};
        // The stat upgrade panel rebuilds its rows when it is present and active.
        engine::Link<void()> upgradePanelChanged{"ReActUI.upgradePanelChanged"};
        // Shows or hides the stat upgrade mark.
        engine::Link<void(bool)> showUpgradeMark{"ReActUI.showUpgradeMark"};
        // Queues a reward popup: name, icon sprite, amount text, first and second line.
        engine::Link<void(std::string, std::string, std::string, std::string, std::string)> pushRewardPopup{
            "ReActUI.pushRewardPopup"};
        // The back key does nothing during the world boss battle.
        engine::Link<bool()> isCombatWorldBoss{"ReActUI.isCombatWorldBoss"};
        // The combat flags the automation toggles flip.
        engine::Link<bool*()> fullAutoCheatMode{"ReActUI.fullAutoCheatMode"};
        engine::Link<bool*()> autoPotionUse{"ReActUI.autoPotionUse"};
        // What opening a window asks of its owner: every codex slot redrawn, the dungeon cards laid
        // out from a first row, the mail list fetched, the achievement rows drawn.
        engine::Link<void()> refreshCodexSlots{"ReActUI.refreshCodexSlots"};
        engine::Link<void(int32_t firstRow)> layoutDungeonCards{"ReActUI.layoutDungeonCards"};
        engine::Link<void()> checkMail{"ReActUI.checkMail"};
        engine::Link<void()> initAchievements{"ReActUI.initAchievements"};
    } links;

  protected:
    // The labels show the record, and the toggle the flag it starts with.
    void Start() override;
    // The back key (or Return) and the first-purchase badge.
    void Update() override;

  private:
    void OnBackKey();
    // The shown back-key answer drawn on top, or null.
    engine::Button* ShownBackAnswer() const;
    void ShowAutoSprite(engine::Button* button, bool on);
    engine::Sequence QuitAfterSave();

    void WriteGoldLabels(const std::string& text);
    void WriteDiaLabels();
    void WriteSoulLabels();
    void WritePotionLabels();

    std::vector<engine::Button*> backAnswers_;
    bool quitting_ = false;
    bool quitRequested_ = false;
};
