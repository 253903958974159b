/*
 * Builds a fixed set of rows once, then binds them in order to the achievement table whenever Init
 * runs. Raised counters reach RefreshRow through the record's listener and redraw just the
 * matching row. Rows report back through two callbacks: one lights the new-mark, the other starts
 * the save delay that Update counts down.
 */
#include "social/achievement_ui.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/time.h"
#include "growth/growth_services.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "shell/re_act_ui.h"
#include "social/social_layout.h"
#include "state/etc_table.h"
#include "state/player_data.h"
#include "state/ui_builder.h"

AchievementUI* AchievementUI::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("AchievementUI", parent);
    auto* panel = root->AddComponent<AchievementUI>();
    const SocialLayout::Achievements& l = SocialLayout::Shipped().achievements;
    panel->pivot = UiBuilder::Panel(root, "Group_Achievement", MenuBar::kWindow, "Panel_Window")->gameObject();
    MenuBar::AddCloseButton(panel->pivot);
    panel->Spt_Deco_Panel = UiBuilder::Scroll(panel->pivot, "Spt_Deco_Panel", l.List.In(MenuBar::kWindow.size));
    // The callbacks capture the panel and read Spt_NewMark when they run, because the mark is
    // created only after this loop. A row must therefore not report anything while it is being
    // created.
    for (size_t i = 0; i < kRows; ++i) {
        AchReceiver::Panel events{[panel] { panel->Spt_NewMark->SetActive(true); },
                                  [panel] { panel->SaveSoon(); }};
        AchReceiver* row =
            AchReceiver::Create(panel->Spt_Deco_Panel->content, static_cast<int>(i), std::move(events));
        UiBuilder::PlaceInGrid(row->gameObject(), i, 1, {l.List.width, kRowHeight});
        panel->list.push_back(row);
    }
    // The mark goes onto the menu button, which stays visible while the panel is closed.
    panel->Spt_NewMark = UiBuilder::Panel(root, "Spt_NewMark", l.NewMark)->gameObject();
    panel->Spt_NewMark->SetActive(false);
    panel->pivot->SetActive(false);
    return panel;
}

void AchievementUI::AnswerHud(ReActUI& hud) {
    hud.links.initAchievements = [this] { Init(); };
}

void AchievementUI::AnswerRecord(PlayerData& player) {
    player.achievementRaised.AddListener(
        [this](AchType counter) { RefreshRow(static_cast<int32_t>(counter)); });
}

void AchievementUI::AnswerTexts(LocalizationUpdateComponentText& texts) {
    texts.links.achievementPanel = [this] { Init(); };
}

void AchievementUI::Init(int32_t /*unused*/) {
    Spt_NewMark->SetActive(false);
    const std::vector<Achievement>& rows = ETCTable::Required().list;
    const size_t count = rows.size();
    int32_t claimable = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // Rows past the table's end lose their data: with 7 achievements, rows 7 and 8 get none.
        list[i]->data = i < count ? std::optional(rows[i]) : std::nullopt;
        claimable += list[i]->Init();
    }
    // Drawing repeats with each text refresh, so the warning is tied to a changed table size. For
    // 11 table rows it names rows 9 to 10.
    if (count > list.size() && count != reportedRows_) {
        engine::Log::Warning("achievements: the table has " + std::to_string(count) +
                             " rows, the record keeps " + std::to_string(list.size()) + " counters; rows " +
                             std::to_string(list.size()) + " to " + std::to_string(count - 1) +
                             " are not shown");
    }
    reportedRows_ = count;
    // The height follows the rows in use: 4 achievements give 500, while 11 are capped at 9 rows
    // and give 1125.
    Spt_Deco_Panel->SetContentSize(
        {Spt_Deco_Panel->transform().size().x, kRowHeight * static_cast<float>(std::min(count, list.size()))});
    if (claimable > 0) Spt_NewMark->SetActive(true);
}

void AchievementUI::RefreshRow(int32_t counter) {
    for (AchReceiver* row : list) {
        // Matched by the achievement's counter index, not by its position in the list; rows
        // without data are skipped.
        if (row->data && row->data->IndexOfList == counter) row->RefreshCounter();
    }
}

void AchievementUI::SaveSoon() {
    issaveAchBuutonPush = true;
    // Each claim restarts the full delay, so a held button leads to one save half a second after
    // its last claim.
    saveAchDelay = kSaveDelay;
}

void AchievementUI::Update() {
    // Both timers stand still while panels are paused, so a pending save waits too.
    if (GrowthServices::PanelsPaused()) return;
    const float dt = engine::Time::deltaTime();
    if (t > 0) {
        t -= dt;
    } else {
        t = kNewMarkCheckSeconds;
        Spt_NewMark->SetActive(std::any_of(list.begin(), list.end(), [](const AchReceiver* row) {
            return row->Btn_Ach_GetDia->interactable;
        }));
    }
    if (saveAchDelay > 0) {
        // The delay also runs down without a claim; the flag decides whether a save follows.
        saveAchDelay -= dt;
    } else if (issaveAchBuutonPush) {
        GrowthServices::Save();
        issaveAchBuutonPush = false;
    }
}
