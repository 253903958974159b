#pragma once
// The layout of the shop's screens from "scene/shop.json": the shop window's list, its cards and the
// rewarded video's button and offer. Boxes are anchored positions and sizes in the parent's space on
// the 720 x 1280 canvas (y up, origin at the centre); a card's parts are in the card's space.

#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "platform/result.h"
#include "state/panel_layout.h"
#include "state/ui_builder.h"

struct ShopLayout : ShippedLayout<ShopLayout> {
    static constexpr std::string_view kResource = "scene/shop.json";

    struct Window {
        LayoutBand List;  // the cards' scrolled list, under the close button
    };
    struct Card {
        engine::Vector2 Size;
        int32_t Columns = 0;
        float Gap = 0;  // between cards, across and down
        UiBuilder::Box Name;
        float BadgeGap = 0;  // between a name and the sale badge beside it, and the card's edge
        UiBuilder::Box Picture;  // the box the picture is fitted into
        float PictureFit = 0;    // and the factor it is fitted with
        UiBuilder::Box Info;
        UiBuilder::Box LinePoint;  // of the first contents line; the others follow LineStep below
        float LineStep = 0;
        UiBuilder::Box PurchaseType;
        UiBuilder::Box Buy;
        UiBuilder::Box DiaIcon;  // in the buy button
        UiBuilder::Box Badge;
        UiBuilder::Box SoldOutText;
        int32_t NameFontSize = 0;
        int32_t InfoFontSize = 0;
        int32_t PriceFontSize = 0;
        int32_t SmallFontSize = 0;
    };
    struct Ads {
        UiBuilder::Box Button;  // on the main screen, above the menu bar
        UiBuilder::Box Panel;
        UiBuilder::Box Offer;
        UiBuilder::Box Watch;
        UiBuilder::Box Cancel;
        int32_t LabelFontSize = 0;
        int32_t OfferFontSize = 0;
    };

    Window window;
    Card card;
    Ads ads;

    static platform::Result<ShopLayout> Parse(std::string_view text);
};
