/*
 * Fills a ShopLayout from the layout text: Parse hands the text to the shared reader with
 * ReadLayout, which passes each named part to its own function.
 */
#include "shop/shop_layout.h"

namespace {

using R = PanelLayoutReader;
using Reader = R::Reader;

void ReadWindow(Reader& in, ShopLayout::Window& l) {
    R::ReadBand(in, "List", l.List);
}

// The names here are the keys of the layout text, so renaming one means changing the shipped
// layout with it.
void ReadCard(Reader& in, ShopLayout::Card& l) {
    R::ReadSize(in, "Size", l.Size);
    in.Read("Columns", l.Columns);
    in.Read("Gap", l.Gap);
    R::ReadBox(in, "Name", l.Name);
    in.Read("BadgeGap", l.BadgeGap);
    R::ReadBox(in, "Picture", l.Picture);
    in.Read("PictureFit", l.PictureFit);
    R::ReadBox(in, "Info", l.Info);
    R::ReadBox(in, "LinePoint", l.LinePoint);
    in.Read("LineStep", l.LineStep);
    R::ReadBox(in, "PurchaseType", l.PurchaseType);
    R::ReadBox(in, "Buy", l.Buy);
    R::ReadBox(in, "DiaIcon", l.DiaIcon);
    R::ReadBox(in, "Badge", l.Badge);
    R::ReadBox(in, "SoldOutText", l.SoldOutText);
    in.Read("NameFontSize", l.NameFontSize);
    in.Read("InfoFontSize", l.InfoFontSize);
    in.Read("PriceFontSize", l.PriceFontSize);
    in.Read("SmallFontSize", l.SmallFontSize);
    // ShopCardLayout divides by Columns, so zero must not get through. The check waits for Ok
    // because after a failed read the field may still hold its default 0, and the message would
    // then blame the wrong thing.
    if (in.Ok() && l.Columns < 1) in.Fail("Columns", "needs at least one column");
}

void ReadAds(Reader& in, ShopLayout::Ads& l) {
    R::ReadBox(in, "Button", l.Button);
    R::ReadBox(in, "Panel", l.Panel);
    R::ReadBox(in, "Offer", l.Offer);
    R::ReadBox(in, "Watch", l.Watch);
    R::ReadBox(in, "Cancel", l.Cancel);
    in.Read("LabelFontSize", l.LabelFontSize);
    in.Read("OfferFontSize", l.OfferFontSize);
}

void ReadLayout(Reader& in, ShopLayout& l) {
    R::ReadPart(in, "Window", &ReadWindow, l.window);
    R::ReadPart(in, "Card", &ReadCard, l.card);
    R::ReadPart(in, "Ads", &ReadAds, l.ads);
}

}  // namespace

platform::Result<ShopLayout> ShopLayout::Parse(std::string_view text) {
    return R::Parse(text, "shop layout", &ReadLayout);
}
