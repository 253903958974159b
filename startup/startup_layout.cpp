/*
 * Turns the layout text of the start-up screens into a StartupLayout. Parse hands ReadLayout to
 * the shared panel reader, and ReadLayout passes each named part to the function that fills its
 * struct. Those functions return nothing, so a failed read can only be reported through the Reader
 * and the Result of Parse.
 */
#include "startup/startup_layout.h"

namespace {

using R = PanelLayoutReader;
using Reader = R::Reader;

// Each key repeats the name of its member, so renaming a field means changing the struct, this
// call and the layout file together.
void ReadTitle(Reader& in, StartupLayout::Title& l) {
    R::ReadBox(in, "Icon", l.Icon);
    R::ReadBox(in, "PlatformButton", l.PlatformButton);
    R::ReadBox(in, "GuestButton", l.GuestButton);
    R::ReadBox(in, "StartButton", l.StartButton);
    R::ReadBox(in, "GuestNotice", l.GuestNotice);
    R::ReadBox(in, "GuestWarning", l.GuestWarning);
    R::ReadBox(in, "GuestConfirm", l.GuestConfirm);
    R::ReadBox(in, "GuestCancel", l.GuestCancel);
    R::ReadBox(in, "LoadImage", l.LoadImage);
    R::ReadBox(in, "ProgressText", l.ProgressText);
    R::ReadBox(in, "ProgressBar", l.ProgressBar);
    R::ReadBox(in, "IdText", l.IdText);
    R::ReadBox(in, "UpdateHint", l.UpdateHint);
    in.Read("TextFontSize", l.TextFontSize);
    in.Read("ButtonFontSize", l.ButtonFontSize);
    in.Read("SmallFontSize", l.SmallFontSize);
}

void ReadTitleNotice(Reader& in, StartupLayout::TitleNotice& l) {
    R::ReadBox(in, "Panel", l.Panel);
    R::ReadBox(in, "Text", l.Text);
    R::ReadBox(in, "Confirm", l.Confirm);
    R::ReadBox(in, "Exit", l.Exit);
    // A point and not a box: it gives a place but no size.
    R::ReadPoint(in, "LoneButton", l.LoneButton);
}

void ReadSettings(Reader& in, StartupLayout::Settings& l) {
    R::ReadBox(in, "Window", l.Window);
    R::ReadBox(in, "Title", l.Title);
    R::ReadBox(in, "Close", l.Close);
    R::ReadBox(in, "Version", l.Version);
    // Only the height differs between the music and sound rows; the label's and the switch's x and
    // size are stored once for both.
    in.Read("MusicRowY", l.MusicRowY);
    in.Read("SoundRowY", l.SoundRowY);
    in.Read("RowLabelX", l.RowLabelX);
    R::ReadSize(in, "RowLabelSize", l.RowLabelSize);
    in.Read("SwitchX", l.SwitchX);
    R::ReadSize(in, "SwitchSize", l.SwitchSize);
    R::ReadBox(in, "AutoItemsTitle", l.AutoItemsTitle);
    in.Read("AutoItemRowY", l.AutoItemRowY);
    // With a step of 200 the neighbours of the middle switch are centred at x -200 and 200.
    in.Read("AutoItemStep", l.AutoItemStep);
    R::ReadSize(in, "AutoItemSize", l.AutoItemSize);
    R::ReadBox(in, "AutoItemName", l.AutoItemName);
    R::ReadBox(in, "AutoItemState", l.AutoItemState);
    R::ReadBox(in, "Account", l.Account);
    R::ReadBox(in, "GuestNote", l.GuestNote);
    R::ReadBox(in, "CopyId", l.CopyId);
    R::ReadBox(in, "Inquiry", l.Inquiry);
    R::ReadBox(in, "MoreGames", l.MoreGames);
    in.Read("TitleFontSize", l.TitleFontSize);
    in.Read("RowFontSize", l.RowFontSize);
    in.Read("SmallFontSize", l.SmallFontSize);
    in.Read("ButtonFontSize", l.ButtonFontSize);
}

void ReadMainScreen(Reader& in, StartupLayout::MainScreen& l) {
    R::ReadBox(in, "OfferwallButton", l.OfferwallButton);
    in.Read("OfferwallFontSize", l.OfferwallFontSize);
    // The width counts per card while the height is for the whole strip: at 300 a strip of 4 cards
    // is 1200 wide.
    in.Read("DungeonCardWidth", l.DungeonCardWidth);
    in.Read("DungeonStripHeight", l.DungeonStripHeight);
}

void ReadLayout(Reader& in, StartupLayout& l) {
    R::ReadPart(in, "Title", &ReadTitle, l.title);
    R::ReadPart(in, "TitleNotice", &ReadTitleNotice, l.titleNotice);
    R::ReadPart(in, "Settings", &ReadSettings, l.settings);
    R::ReadPart(in, "MainScreen", &ReadMainScreen, l.mainScreen);
}

}  // namespace

platform::Result<StartupLayout> StartupLayout::Parse(std::string_view text) {
    return R::Parse(text, "startup layout", &ReadLayout);
}
