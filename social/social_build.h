#pragma once
// The social folder's part of the assembled game: the achievement, attendance, mailbox and ranking
// windows, entered in the window registry; it answers the HUD's, the text refresher's, the clock's
// and the start-up's calls to them, and redraws an achievement row when the record's counter rises.

#include "shell/ui_layers.h"

class AchievementUI;
class AttendManager;
class GameInitialize;
class LocalizationUpdateComponentText;
class Mailbox;
class PlayerData;
class Rank;
class ReActUI;
class ServerTime;

class SocialBuild {
  public:
    struct Made {
        AchievementUI* achievements;
        AttendManager* attendance;
        Mailbox* mailbox;
        Rank* rank;
    };

    static Made Build(const UiLayers& layers, GameInitialize& init, ReActUI& hud,
                      LocalizationUpdateComponentText& texts, ServerTime& clock, PlayerData& player);
};
