#pragma once
// The shell's part of the assembled game: sound, sprites and the window registry on the services
// object; the HUD, the menu bar, the clock's panels, the text refresher, the talk box and the message
// box in their layers. It answers the recovery panel's text and message-box links.

#include "engine/game_object.h"
#include "shell/clock_panels.h"
#include "shell/ui_layers.h"

class Dialog;
class LocalizationUpdateComponentText;
class MenuBar;
class Notice;
class ReActUI;
class RecorverySystem;

class ShellBuild {
  public:
    struct Made {
        ReActUI* hud;
        MenuBar* menu;
        LocalizationUpdateComponentText* texts;
        Dialog* dialog;
        Notice* notice;
        ClockPanels clock;
    };

    static Made Build(engine::GameObject* services, const UiLayers& layers, RecorverySystem& recovery);
};
