/*
 * Fills a GrowthLayout from JSON text, with one function per panel and each key spelled like the
 * field it fills. Parse hands ReadLayout to the shared PanelLayoutReader, and ReadLayout pairs
 * each section of the text with its function and the member that function writes. The two column
 * counts are also checked for range, so a layout that parses has at least one row per sheet column
 * and one slot column.
 */
#include "growth/growth_layout.h"

namespace {

using R = PanelLayoutReader;
using Reader = R::Reader;

// A field added to the struct needs a line here too, or it keeps its default whatever the text
// says.
void ReadUpgrade(Reader& in, GrowthLayout::Upgrade& l) {
    R::ReadBox(in, "Panel", l.Panel);
    in.Read("RowTop", l.RowTop);
    in.Read("RowStep", l.RowStep);
    R::ReadSize(in, "RowSize", l.RowSize);
    R::ReadBox(in, "RowLevel", l.RowLevel);
    R::ReadBox(in, "RowValue", l.RowValue);
    R::ReadBox(in, "RowButton", l.RowButton);
    R::ReadBox(in, "ButtonDiff", l.ButtonDiff);
    R::ReadBox(in, "ButtonPrice", l.ButtonPrice);
    in.Read("RowFontSize", l.RowFontSize);
    in.Read("SheetTop", l.SheetTop);
    in.Read("SheetStep", l.SheetStep);
    in.Read("SheetRowsPerColumn", l.SheetRowsPerColumn);
    // The field holds two positions, one per sheet column. With SheetRowsPerColumn at 6, for
    // example, they cover 12 rows.
    in.Read("SheetColumnX", l.SheetColumnX);
    R::ReadSize(in, "SheetCaptionSize", l.SheetCaptionSize);
    in.Read("SheetCaptionOffset", l.SheetCaptionOffset);
    R::ReadSize(in, "SheetValueSize", l.SheetValueSize);
    in.Read("SheetValueOffset", l.SheetValueOffset);
    in.Read("SheetFontSize", l.SheetFontSize);
    R::ReadBox(in, "NewMark", l.NewMark);
    // Runs only while nothing has failed yet: after an earlier error the count may still be its
    // default 0, and the check would blame it for a mistake made elsewhere.
    if (in.Ok() && l.SheetRowsPerColumn < 1) in.Fail("SheetRowsPerColumn", "needs at least one row");
}

void ReadRebirth(Reader& in, GrowthLayout::Rebirth& l) {
    R::ReadBox(in, "OpenButton", l.OpenButton);
    R::ReadBox(in, "CountLabel", l.CountLabel);
    in.Read("CountFontSize", l.CountFontSize);
    // Names such as Panel and Popup recur in other sections without clashing, because each
    // function reads within its own part.
    R::ReadBox(in, "Panel", l.Panel);
    R::ReadBox(in, "Progress", l.Progress);
    in.Read("StepY", l.StepY);
    R::ReadSize(in, "StepSize", l.StepSize);
    R::ReadBox(in, "Close", l.Close);
    R::ReadBox(in, "Popup", l.Popup);
    R::ReadBox(in, "PopupText", l.PopupText);
    R::ReadBox(in, "Yes", l.Yes);
    R::ReadBox(in, "No", l.No);
    in.Read("FontSize", l.FontSize);
}

void ReadCodex(Reader& in, GrowthLayout::Codex& l) {
    R::ReadBox(in, "Detail", l.Detail);
    R::ReadBox(in, "Picture", l.Picture);
    in.Read("PictureFit", l.PictureFit);
    R::ReadBox(in, "Name", l.Name);
    R::ReadBox(in, "Level", l.Level);
    R::ReadBox(in, "Info", l.Info);
    in.Read("InfoStep", l.InfoStep);
    R::ReadBox(in, "PetDps", l.PetDps);
    R::ReadBox(in, "OneGroup", l.OneGroup);
    R::ReadBox(in, "TwoGroup", l.TwoGroup);
    R::ReadBox(in, "EnhanceButton", l.EnhanceButton);
    R::ReadBox(in, "TwoEnhanceButton", l.TwoEnhanceButton);
    R::ReadBox(in, "TwoEquipButton", l.TwoEquipButton);
    R::ReadBox(in, "ButtonPrice", l.ButtonPrice);
    R::ReadBox(in, "ButtonIcon", l.ButtonIcon);
    in.Read("ButtonIconFit", l.ButtonIconFit);
    R::ReadBox(in, "HowToGetButton", l.HowToGetButton);
    R::ReadBox(in, "HowToGetInfo", l.HowToGetInfo);
    R::ReadBox(in, "PurchaseButton", l.PurchaseButton);
    in.Read("TabY", l.TabY);
    in.Read("TabLeft", l.TabLeft);
    in.Read("TabStep", l.TabStep);
    R::ReadSize(in, "TabSize", l.TabSize);
    R::ReadBand(in, "List", l.List);
    in.Read("SlotColumns", l.SlotColumns);
    in.Read("SlotStep", l.SlotStep);
    in.Read("NameFontSize", l.NameFontSize);
    in.Read("FontSize", l.FontSize);
    // 1 is the least accepted and gives a single column; 0 or a negative count fails the parse.
    // The Ok test comes first for the same reason as in ReadUpgrade.
    if (in.Ok() && l.SlotColumns < 1) in.Fail("SlotColumns", "needs at least one column");
}

void ReadCodexSlot(Reader& in, GrowthLayout::CodexSlot& l) {
    R::ReadSize(in, "Size", l.Size);
    R::ReadBox(in, "Frame", l.Frame);
    R::ReadBox(in, "Icon", l.Icon);
    in.Read("IconFit", l.IconFit);
    R::ReadBox(in, "NewMark", l.NewMark);
    R::ReadBox(in, "EquipMark", l.EquipMark);
    in.Read("EquipFontSize", l.EquipFontSize);
}

void ReadRewardPopup(Reader& in, GrowthLayout::RewardPopup& l) {
    R::ReadBox(in, "Popup", l.Popup);
    R::ReadBox(in, "Icon", l.Icon);
    in.Read("IconFit", l.IconFit);
    R::ReadBox(in, "Name", l.Name);
    R::ReadBox(in, "Line1", l.Line1);
    R::ReadBox(in, "Line2", l.Line2);
    in.Read("NameFontSize", l.NameFontSize);
    in.Read("LineFontSize", l.LineFontSize);
}

void ReadLayout(Reader& in, GrowthLayout& l) {
    // The quoted names belong to the JSON and start with a capital, while the members start small.
    // Renaming a member leaves the text valid; changing a quoted name requires the same change in
    // the JSON.
    R::ReadPart(in, "Upgrade", &ReadUpgrade, l.upgrade);
    R::ReadPart(in, "Rebirth", &ReadRebirth, l.rebirth);
    R::ReadPart(in, "Codex", &ReadCodex, l.codex);
    R::ReadPart(in, "CodexSlot", &ReadCodexSlot, l.codexSlot);
    R::ReadPart(in, "RewardPopup", &ReadRewardPopup, l.rewardPopup);
}

}  // namespace

platform::Result<GrowthLayout> GrowthLayout::Parse(std::string_view text) {
    return R::Parse(text, "growth layout", &ReadLayout);
}
