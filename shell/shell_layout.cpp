/*
 * Turns the text of the shell's layout resource into a ShellLayout. Parse hands ReadLayout to the
 * shared PanelLayoutReader, and ReadLayout passes each named section to the function that fills
 * the matching struct. The functions keep no state and write only into the struct they are given.
 * Keys are plain strings, so renaming a field here leaves the resource's key as it was, and a new
 * field stays at its default until a line here reads it.
 */
#include "shell/shell_layout.h"

namespace {

using R = PanelLayoutReader;
using Reader = R::Reader;

// Sizes and points both land in a Vector2, so the compiler does not notice ReadSize and ReadPoint
// being swapped; PotionCountOffset is a point and PotionCountSize a size.
void ReadHud(Reader& in, ShellLayout::Hud& l) {
    R::ReadBox(in, "TopStrip", l.TopStrip);
    in.Read("CurrencyRowY", l.CurrencyRowY);
    // Three x values for one row: the currencies share CurrencyRowY, the label size and the icon
    // size.
    in.Read("CurrencyX", l.CurrencyX);
    R::ReadSize(in, "CurrencyLabelSize", l.CurrencyLabelSize);
    R::ReadSize(in, "CurrencyIconSize", l.CurrencyIconSize);
    in.Read("CurrencyIconOffset", l.CurrencyIconOffset);
    in.Read("CurrencyFontSize", l.CurrencyFontSize);
    R::ReadBox(in, "StageLabel", l.StageLabel);
    in.Read("StageFontSize", l.StageFontSize);
    in.Read("PotionX", l.PotionX);
    in.Read("PotionY", l.PotionY);
    in.Read("WorldBossPotionY", l.WorldBossPotionY);
    R::ReadSize(in, "PotionSize", l.PotionSize);
    R::ReadPoint(in, "PotionCountOffset", l.PotionCountOffset);
    R::ReadSize(in, "PotionCountSize", l.PotionCountSize);
    in.Read("PotionFontSize", l.PotionFontSize);
    R::ReadBox(in, "MarkIndex", l.MarkIndex);
    R::ReadBox(in, "MarkDungeon", l.MarkDungeon);
    R::ReadBox(in, "AutoPotionToggle", l.AutoPotionToggle);
    in.Read("ToggleFontSize", l.ToggleFontSize);
    R::ReadBox(in, "FirstPurchaseBadge", l.FirstPurchaseBadge);
}

// Holds no button positions, only a widest width, a gap and a height, so whoever builds the bar
// has to work out each button's place.
void ReadMenu(Reader& in, ShellLayout::Menu& l) {
    in.Read("WidestButton", l.WidestButton);
    in.Read("ButtonGap", l.ButtonGap);
    in.Read("ButtonHeight", l.ButtonHeight);
    in.Read("LabelFontSize", l.LabelFontSize);
    in.Read("LabelHeight", l.LabelHeight);
    in.Read("IconMargin", l.IconMargin);
    in.Read("MarkInset", l.MarkInset);
    R::ReadSize(in, "CloseSize", l.CloseSize);
    in.Read("CloseInset", l.CloseInset);
    in.Read("CloseFontSize", l.CloseFontSize);
}

void ReadTalk(Reader& in, ShellLayout::Talk& l) {
    R::ReadBox(in, "SpeakerBox", l.SpeakerBox);
    R::ReadBox(in, "Portrait", l.Portrait);
    R::ReadBox(in, "Nickname", l.Nickname);
    R::ReadBox(in, "SpeakerText", l.SpeakerText);
    R::ReadBox(in, "CenterText", l.CenterText);
    R::ReadBox(in, "NextIcon", l.NextIcon);
    in.Read("NicknameFontSize", l.NicknameFontSize);
    in.Read("LineFontSize", l.LineFontSize);
    in.Read("CenterFontSize", l.CenterFontSize);
    R::ReadBox(in, "AttackHole", l.AttackHole);
    in.Read("HoleMargin", l.HoleMargin);
}

// One ButtonSize serves three button positions; YES has two of them, and CANCLE's is read under
// the key Cancel.
void ReadMessage(Reader& in, ShellLayout::Message& l) {
    R::ReadBox(in, "Panel", l.Panel);
    R::ReadBox(in, "Title", l.Title);
    R::ReadBox(in, "Message", l.Message);
    R::ReadSize(in, "ButtonSize", l.ButtonSize);
    R::ReadPoint(in, "YesAlone", l.YesAlone);
    R::ReadPoint(in, "YesBesideCancel", l.YesBesideCancel);
    R::ReadPoint(in, "Cancel", l.Cancel);
    in.Read("TitleFontSize", l.TitleFontSize);
    in.Read("MessageFontSize", l.MessageFontSize);
    in.Read("ButtonFontSize", l.ButtonFontSize);
}

void ReadExitBox(Reader& in, ShellLayout::ExitBox& l) {
    R::ReadBox(in, "Panel", l.Panel);
    R::ReadBox(in, "Title", l.Title);
    R::ReadBox(in, "Ok", l.Ok);
    R::ReadBox(in, "Cancel", l.Cancel);
    in.Read("TitleFontSize", l.TitleFontSize);
    in.Read("ButtonFontSize", l.ButtonFontSize);
}

void ReadClock(Reader& in, ShellLayout::Clock& l) {
    R::ReadBox(in, "AwayPanel", l.AwayPanel);
    R::ReadBox(in, "AwayLabel", l.AwayLabel);
    R::ReadBox(in, "RewardLabel", l.RewardLabel);
    R::ReadBox(in, "OkButton", l.OkButton);
    R::ReadBox(in, "TimePanel", l.TimePanel);
    R::ReadBox(in, "TimeCountdown", l.TimeCountdown);
    R::ReadBox(in, "CloseButton", l.CloseButton);
    in.Read("FontSize", l.FontSize);
    R::ReadBox(in, "HudCountdown", l.HudCountdown);
    in.Read("HudFontSize", l.HudFontSize);
}

// Section names follow the components, not the fields: MenuBar fills menu, Dialog fills talk,
// Notice fills message and ClockPanels fills clock. Keys such as Panel and TitleFontSize occur in
// both Notice and ExitBox, and the sections keep them apart.
void ReadLayout(Reader& in, ShellLayout& l) {
    R::ReadPart(in, "Hud", &ReadHud, l.hud);
    R::ReadPart(in, "MenuBar", &ReadMenu, l.menu);
    R::ReadPart(in, "Dialog", &ReadTalk, l.talk);
    R::ReadPart(in, "Notice", &ReadMessage, l.message);
    R::ReadPart(in, "ExitBox", &ReadExitBox, l.exitBox);
    R::ReadPart(in, "ClockPanels", &ReadClock, l.clock);
}

}  // namespace

// Takes the layout's text, not the resource's name; a failure comes back in the Result.
platform::Result<ShellLayout> ShellLayout::Parse(std::string_view text) {
    return R::Parse(text, "shell layout", &ReadLayout);
}
