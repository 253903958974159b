#pragma once
// The screens of the game clock: the away reward panel with its OK button, the server time panel
// (opened by a gift) and the main screen's countdown to the daily reset. The clock (ServerTime, in
// the server folder) writes into them.

#include <vector>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class LocalizationUpdateComponentText;

struct ClockPanels {
    engine::GameObject* Group_LostTimePrice = nullptr;
    engine::Text* Text_TimeWatch_Value = nullptr;
    engine::Text* Text_Reward = nullptr;
    engine::GameObject* Group_TimeData = nullptr;
    // The OK of each panel, which the back key also presses.
    std::vector<engine::Button*> closeButtons;
    // Every label that shows the time left to the daily reset.
    std::vector<engine::Text*> InitServerTimeRemain;

    // The two panels (hidden) under `popups`, the countdown label under `hud`; their fixed labels are
    // bound to the text refresher.
    static ClockPanels Create(engine::GameObject* popups, engine::GameObject* hud,
                              LocalizationUpdateComponentText& texts);
};
