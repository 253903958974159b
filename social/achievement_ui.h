#pragma once
// The achievement panel: one row per achievement of the table, the new-mark while any row can be
// claimed, and one save shortly after the last claim of a burst.

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/scroll_view.h"
#include "social/ach_receiver.h"

class LocalizationUpdateComponentText;
class PlayerData;
class ReActUI;

class AchievementUI : public engine::Component, public engine::Singleton<AchievementUI> {
  public:
    // Draws the whole panel when the HUD opens it, and for the text refresher.
    void AnswerHud(ReActUI& hud);
    // A raised counter redraws the row bound to it.
    void AnswerRecord(PlayerData& player);
    void AnswerTexts(LocalizationUpdateComponentText& texts);
    // The record keeps nine counters, so the panel shows at most nine achievements; table rows past
    // them are left out (logged).
    static constexpr size_t kRows = 9;
    static constexpr float kNewMarkCheckSeconds = 1;
    static constexpr float kSaveDelay = 0.5f;
    static constexpr float kRowHeight = 125;

    // Makes the panel (hidden) with its rows under `parent` (the canvas).
    static AchievementUI* Create(engine::GameObject* parent);

    // Binds and draws every row from the table; the argument is not used.
    void Init(int32_t unused = 0);
    // Redraws the row bound to a counter (after the counter rose).
    void RefreshRow(int32_t counter);
    // A claim was made: saves once the delay passes without another.
    void SaveSoon();

    engine::GameObject* pivot = nullptr;
    std::vector<AchReceiver*> list;
    engine::GameObject* Spt_NewMark = nullptr;
    engine::ScrollView* Spt_Deco_Panel = nullptr;
    float t = kNewMarkCheckSeconds;
    bool issaveAchBuutonPush = false;
    float saveAchDelay = kSaveDelay;

  protected:
    // The new-mark check each second and the delayed save.
    void Update() override;

  private:
    size_t reportedRows_ = 0;  // the table size last drawn, so a long table is logged once
};
