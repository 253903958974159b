#pragma once
// Builds the rewards and social screens under the canvas: the achievement panel, the attendance
// calendar, the mailbox and the ranking page, all hidden until their menus open them.

#include <functional>

#include "engine/game_object.h"
#include "social/achievement_ui.h"
#include "social/attend_manager.h"
#include "social/mailbox.h"
#include "social/rank.h"

class SocialScene {
  public:
    struct Components {
        AchievementUI* achievements;
        AttendManager* attendance;
        Mailbox* mailbox;
        Rank* rank;
    };

    // Build after the HUD, the clock and the language refresh, whose links the social build step
    // gives the panels.
    static Components Build(engine::GameObject* canvas);
};
