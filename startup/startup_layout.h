#pragma once
// The layout of the start-up's screens from "scene/startup.json": the title, its notice, the settings
// window and the start-up's parts of the main screen. Boxes are anchored positions and sizes in the
// parent's space on the 720 x 1280 canvas (y up, origin at the centre).

#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "platform/result.h"
#include "state/panel_layout.h"
#include "state/ui_builder.h"

struct StartupLayout : ShippedLayout<StartupLayout> {
    static constexpr std::string_view kResource = "scene/startup.json";

    // The title pages, login buttons, guest warning and progress line.
    struct Title {
        UiBuilder::Box Icon;
        UiBuilder::Box PlatformButton;
        UiBuilder::Box GuestButton;
        UiBuilder::Box StartButton;
        UiBuilder::Box GuestNotice;
        UiBuilder::Box GuestWarning;
        UiBuilder::Box GuestConfirm;
        UiBuilder::Box GuestCancel;
        UiBuilder::Box LoadImage;
        UiBuilder::Box ProgressText;
        UiBuilder::Box ProgressBar;
        UiBuilder::Box IdText;
        UiBuilder::Box UpdateHint;
        int32_t TextFontSize = 0;
        int32_t ButtonFontSize = 0;
        int32_t SmallFontSize = 0;
    };
    struct TitleNotice {
        UiBuilder::Box Panel;
        UiBuilder::Box Text;
        UiBuilder::Box Confirm;
        UiBuilder::Box Exit;
        engine::Vector2 LoneButton;  // where the confirm goes when it is the only answer
    };
    // Between the HUD's rebirth button and the video button, which stay above the windows; rows in
    // the window's space.
    struct Settings {
        UiBuilder::Box Window;
        UiBuilder::Box Title;
        UiBuilder::Box Close;
        UiBuilder::Box Version;
        float MusicRowY = 0;
        float SoundRowY = 0;
        float RowLabelX = 0;
        engine::Vector2 RowLabelSize;
        float SwitchX = 0;
        engine::Vector2 SwitchSize;
        UiBuilder::Box AutoItemsTitle;
        float AutoItemRowY = 0;
        float AutoItemStep = 0;  // between the centres of the potion switches, the middle one at x 0
        engine::Vector2 AutoItemSize;
        UiBuilder::Box AutoItemName;   // in a switch
        UiBuilder::Box AutoItemState;  // in a switch
        UiBuilder::Box Account;
        UiBuilder::Box GuestNote;
        UiBuilder::Box CopyId;
        UiBuilder::Box Inquiry;
        UiBuilder::Box MoreGames;
        int32_t TitleFontSize = 0;
        int32_t RowFontSize = 0;
        int32_t SmallFontSize = 0;
        int32_t ButtonFontSize = 0;
    };
    struct MainScreen {
        UiBuilder::Box OfferwallButton;  // at the left edge below the currency counters
        int32_t OfferwallFontSize = 0;
        float DungeonCardWidth = 0;  // the dungeon strip is this wide per card
        float DungeonStripHeight = 0;
    };

    Title title;
    TitleNotice titleNotice;
    Settings settings;
    MainScreen mainScreen;

    static platform::Result<StartupLayout> Parse(std::string_view text);
};
