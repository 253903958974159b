#pragma once
// The layout of the growth panels from "scene/growth.json": the upgrade panel, the rebirth panel and
// its confirm popup, the codex window and its slots, and the reward popup. Boxes are anchored positions
// and sizes in the parent's space on the 720 x 1280 canvas (y up, origin at the centre).

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "platform/result.h"
#include "state/panel_layout.h"
#include "state/ui_builder.h"

struct GrowthLayout : ShippedLayout<GrowthLayout> {
    static constexpr std::string_view kResource = "scene/growth.json";

    // A strip along the top for the close button, the five rows, the stat sheet at the foot.
    struct Upgrade {
        UiBuilder::Box Panel;
        float RowTop = 0;
        float RowStep = 0;
        engine::Vector2 RowSize;
        UiBuilder::Box RowLevel;
        UiBuilder::Box RowValue;
        UiBuilder::Box RowButton;
        UiBuilder::Box ButtonDiff;   // in the row's button
        UiBuilder::Box ButtonPrice;  // in the row's button
        int32_t RowFontSize = 0;
        float SheetTop = 0;
        float SheetStep = 0;
        int32_t SheetRowsPerColumn = 0;
        std::array<float, 2> SheetColumnX{};
        engine::Vector2 SheetCaptionSize;
        float SheetCaptionOffset = 0;  // of a caption's centre from its column's
        engine::Vector2 SheetValueSize;
        float SheetValueOffset = 0;
        int32_t SheetFontSize = 0;
        UiBuilder::Box NewMark;  // on the canvas; the menu bar moves it onto its button
    };
    struct Rebirth {
        UiBuilder::Box OpenButton;  // on the main screen
        UiBuilder::Box CountLabel;
        int32_t CountFontSize = 0;
        UiBuilder::Box Panel;
        UiBuilder::Box Progress;
        std::array<float, 3> StepY{};
        engine::Vector2 StepSize;
        UiBuilder::Box Close;
        UiBuilder::Box Popup;
        UiBuilder::Box PopupText;
        UiBuilder::Box Yes;
        UiBuilder::Box No;
        int32_t FontSize = 0;
    };
    // The detail along the top, the tabs under it, the slots of the chosen tab in a list to the foot.
    // Detail and TabY are from the window's top edge; the detail's parts are in its space.
    struct Codex {
        UiBuilder::Box Detail;
        UiBuilder::Box Picture;  // the box a picture is fitted into, by PictureFit
        float PictureFit = 0;
        UiBuilder::Box Name;     // left of the window's close button over the detail's corner
        UiBuilder::Box Level;
        UiBuilder::Box Info;     // the first ability line; the others follow InfoStep below
        float InfoStep = 0;
        UiBuilder::Box PetDps;
        UiBuilder::Box OneGroup;
        UiBuilder::Box TwoGroup;
        UiBuilder::Box EnhanceButton;     // in the one-button group
        UiBuilder::Box TwoEnhanceButton;  // in the two-button group
        UiBuilder::Box TwoEquipButton;
        UiBuilder::Box ButtonPrice;  // in a price button
        UiBuilder::Box ButtonIcon;   // in a price button; the currency's picture is fitted by ButtonIconFit
        float ButtonIconFit = 0;
        UiBuilder::Box HowToGetButton;
        UiBuilder::Box HowToGetInfo;
        UiBuilder::Box PurchaseButton;
        float TabY = 0;
        float TabLeft = 0;  // the first tab's centre; the others follow TabStep right
        float TabStep = 0;
        engine::Vector2 TabSize;
        LayoutBand List;
        int32_t SlotColumns = 0;
        float SlotStep = 0;
        int32_t NameFontSize = 0;
        int32_t FontSize = 0;
    };
    struct CodexSlot {
        engine::Vector2 Size;
        UiBuilder::Box Frame;
        UiBuilder::Box Icon;  // the row's icon is fitted into it by IconFit
        float IconFit = 0;
        UiBuilder::Box NewMark;
        UiBuilder::Box EquipMark;
        int32_t EquipFontSize = 0;
    };
    struct RewardPopup {
        UiBuilder::Box Popup;
        UiBuilder::Box Icon;  // the reward's picture is fitted into it by IconFit
        float IconFit = 0;
        UiBuilder::Box Name;
        UiBuilder::Box Line1;
        UiBuilder::Box Line2;
        int32_t NameFontSize = 0;
        int32_t LineFontSize = 0;
    };

    Upgrade upgrade;
    Rebirth rebirth;
    Codex codex;
    CodexSlot codexSlot;
    RewardPopup rewardPopup;

    static platform::Result<GrowthLayout> Parse(std::string_view text);
};
