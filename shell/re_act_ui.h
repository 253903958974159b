#pragma once
// The heads-up display of gold, diamonds (Dia), souls, potions and the stage, and the only place the
// three currencies change: every grant or spend goes through ReAct_Gold, ReAct_Dia or ReAct_Soul,
// which move the balance, the lifetime sums and the labels together. Nothing here saves or checks a
// balance; a spending caller checks first and asks PlayerData for a save afterwards.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/text.h"
#include "shell/gold_change_sign.h"

struct PlayerSaveData;

class ReActUI : public engine::Component, public engine::Singleton<ReActUI> {
  public:
    // Makes the HUD's objects under `parent` (the canvas) and returns the component.
    static ReActUI* Create(engine::GameObject* parent);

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

    // What the HUD asks of, and tells, components of the folders above the shell. Their owners fill
    // these in when they wake; an empty one stands for a component that is not in the scene.
    struct Links {
        std::function<bool()> isCombatPause;
        std::function<bool()> isFirstLoginScreen;
        // The current dungeon's objectName while the combat type is Dungeon, else nothing.
        std::function<std::optional<std::string>()> dungeonName;
        // The stat upgrade panel rebuilds its rows when it is present and active.
        std::function<void()> upgradePanelChanged;
        // Shows or hides the stat upgrade mark.
        std::function<void(bool)> showUpgradeMark;
        // Redraws the achievement row bound to a counter.
        std::function<void(int32_t)> refreshAchievementRow;
        // Queues a reward popup: name, icon sprite, amount text, first and second line.
        std::function<void(std::string, std::string, std::string, std::string, std::string)> pushRewardPopup;
    } links;

  private:
    void WriteGoldLabels(const std::string& text);
    void WriteDiaLabels();
    void WriteSoulLabels();
    void WritePotionLabels();
    bool Ask(const std::function<bool()>& question) const { return question && question(); }
};
