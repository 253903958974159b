#pragma once
// The layout of the shell's screens from "scene/shell.json": the HUD, the menu bar's buttons, the
// talk box, the message box, the exit box and the clock's panels. Boxes are anchored positions and
// sizes in the parent's space on the 720 x 1280 canvas (y up, origin at the centre).

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "platform/result.h"
#include "state/panel_layout.h"
#include "state/ui_builder.h"

struct ShellLayout : ShippedLayout<ShellLayout> {
    static constexpr std::string_view kResource = "scene/shell.json";

    struct Hud {
        UiBuilder::Box TopStrip;
        float CurrencyRowY = 0;
        std::array<float, 3> CurrencyX{};  // gold, diamonds, souls
        engine::Vector2 CurrencyLabelSize;
        engine::Vector2 CurrencyIconSize;
        float CurrencyIconOffset = 0;  // of an icon's centre left of its label's
        int32_t CurrencyFontSize = 0;
        UiBuilder::Box StageLabel;
        int32_t StageFontSize = 0;
        std::array<float, 3> PotionX{};
        float PotionY = 0;
        float WorldBossPotionY = 0;  // the world boss HUD's counts of potions 0 and 1, over the normal ones
        engine::Vector2 PotionSize;
        engine::Vector2 PotionCountOffset;  // of a count label from its icon
        engine::Vector2 PotionCountSize;
        int32_t PotionFontSize = 0;
        UiBuilder::Box MarkIndex;
        UiBuilder::Box MarkDungeon;
        UiBuilder::Box AutoPotionToggle;
        int32_t ToggleFontSize = 0;
        UiBuilder::Box FirstPurchaseBadge;
    };
    struct Menu {
        float WidestButton = 0;
        float ButtonGap = 0;
        float ButtonHeight = 0;
        int32_t LabelFontSize = 0;
        float LabelHeight = 0;  // the foot of a button its label takes; the icon fills the rest
        float IconMargin = 0;
        float MarkInset = 0;  // of a mark's centre from its button's top right corner
        engine::Vector2 CloseSize;
        float CloseInset = 0;  // of a window's close button from its top right corner
        int32_t CloseFontSize = 0;
    };
    struct Talk {
        UiBuilder::Box SpeakerBox;
        UiBuilder::Box Portrait;
        UiBuilder::Box Nickname;
        UiBuilder::Box SpeakerText;
        UiBuilder::Box CenterText;
        UiBuilder::Box NextIcon;
        int32_t NicknameFontSize = 0;
        int32_t LineFontSize = 0;
        int32_t CenterFontSize = 0;
        UiBuilder::Box AttackHole;  // the spotlight over the field
        float HoleMargin = 0;       // how far a fitted spotlight reaches past what it shows
    };
    struct Message {
        UiBuilder::Box Panel;
        UiBuilder::Box Title;
        UiBuilder::Box Message;
        engine::Vector2 ButtonSize;
        engine::Vector2 YesAlone;
        engine::Vector2 YesBesideCancel;
        engine::Vector2 Cancel;
        int32_t TitleFontSize = 0;
        int32_t MessageFontSize = 0;
        int32_t ButtonFontSize = 0;
    };
    struct ExitBox {
        UiBuilder::Box Panel;
        UiBuilder::Box Title;
        UiBuilder::Box Ok;
        UiBuilder::Box Cancel;
        int32_t TitleFontSize = 0;
        int32_t ButtonFontSize = 0;
    };
    struct Clock {
        UiBuilder::Box AwayPanel;
        UiBuilder::Box AwayLabel;
        UiBuilder::Box RewardLabel;
        UiBuilder::Box OkButton;
        UiBuilder::Box TimePanel;
        UiBuilder::Box TimeCountdown;
        UiBuilder::Box CloseButton;
        int32_t FontSize = 0;
        UiBuilder::Box HudCountdown;  // on the main screen, beside the stage counter
        int32_t HudFontSize = 0;
    };

    Hud hud;
    Menu menu;
    Talk talk;
    Message message;
    ExitBox exitBox;
    Clock clock;

    static platform::Result<ShellLayout> Parse(std::string_view text);
};
