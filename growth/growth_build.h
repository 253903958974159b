#pragma once
// The growth folder's part of the assembled game: the stat upgrade panel, the rebirth button and
// panel, the codex window and the reward popup; it answers the HUD's and combat's popup questions and
// gives the codex and rebirth the server clock and the heroine's costume.

#include <functional>
#include <string>

#include "shell/ui_layers.h"

class GetItemPopup;
class PlayerSkelContorl;
class RebirthSystem;
class SelectItem;

class GrowthBuild {
  public:
    struct Made {
        SelectItem* codex;
        RebirthSystem* rebirth;
        GetItemPopup* popup;
        // What entering the game asks of the codex: its detail view set to the first card.
        std::function<void()> initCodexDetail;
    };

    // `logEvent` sends an analytics event (the start-up's bridge).
    static Made Build(const UiLayers& layers, PlayerSkelContorl& heroine,
                      std::function<void(const std::string&)> logEvent);
};
