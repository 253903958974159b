/*
 * Fills a SocialLayout from the layout text. Parse hands the text to the shared panel reader with
 * ReadLayout as callback; ReadLayout gives each named part to its own function, which copies the
 * values into the matching struct. The quoted names are the keys looked up in the text, so
 * renaming one means changing the layout resource with it. A field added to a struct keeps its
 * default until a read is added here.
 */
#include "social/social_layout.h"

namespace {

using R = PanelLayoutReader;
using Reader = R::Reader;

void ReadAchievements(Reader& in, SocialLayout::Achievements& l) {
    R::ReadBand(in, "List", l.List);
    R::ReadBox(in, "NewMark", l.NewMark);
}

// A row has a size but no position of its own, because the list that holds it decides where it
// goes.
void ReadAchievementRow(Reader& in, SocialLayout::AchievementRow& l) {
    R::ReadSize(in, "Size", l.Size);
    R::ReadBox(in, "Icon", l.Icon);
    R::ReadBox(in, "Name", l.Name);
    R::ReadBox(in, "Info", l.Info);
    R::ReadBox(in, "Bar", l.Bar);
    R::ReadBox(in, "Get", l.Get);
    in.Read("FontSize", l.FontSize);
}

void ReadAttendance(Reader& in, SocialLayout::Attendance& l) {
    in.Read("Height", l.Height);
    // The attendance list is a plain box, while the lists of the other three windows are bands, so
    // it needs the other read function.
    R::ReadBox(in, "List", l.List);
    in.Read("CellStep", l.CellStep);
    R::ReadBox(in, "Tab", l.Tab);
    in.Read("TabFontSize", l.TabFontSize);
}

void ReadAttendanceCell(Reader& in, SocialLayout::AttendanceCell& l) {
    R::ReadSize(in, "Size", l.Size);
    R::ReadBox(in, "Icon", l.Icon);
    // IconFit is a plain number beside the icon's box, not a part of it; mail rows have one too.
    in.Read("IconFit", l.IconFit);
    R::ReadBox(in, "Count", l.Count);
    R::ReadBox(in, "Day", l.Day);
    R::ReadBox(in, "Button", l.Button);
    in.Read("FontSize", l.FontSize);
}

void ReadMailbox(Reader& in, SocialLayout::Mailbox& l) {
    R::ReadBand(in, "List", l.List);
    R::ReadBox(in, "AllGet", l.AllGet);
    R::ReadBox(in, "NewMark", l.NewMark);
    in.Read("FontSize", l.FontSize);
}

void ReadMailRow(Reader& in, SocialLayout::MailRow& l) {
    R::ReadSize(in, "Size", l.Size);
    R::ReadBox(in, "Icon", l.Icon);
    in.Read("IconFit", l.IconFit);
    R::ReadBox(in, "Title", l.Title);
    R::ReadBox(in, "Info", l.Info);
    R::ReadBox(in, "Get", l.Get);
    in.Read("FontSize", l.FontSize);
}

void ReadRanking(Reader& in, SocialLayout::Ranking& l) {
    // HeadY moves the player's whole line at once: Rank adds it to the y of each of the five boxes
    // that follow, but not to the list's band.
    in.Read("HeadY", l.HeadY);
    R::ReadBox(in, "Icon", l.Icon);
    R::ReadBox(in, "RankValue", l.RankValue);
    R::ReadBox(in, "ScoreValue", l.ScoreValue);
    R::ReadBox(in, "PercentValue", l.PercentValue);
    R::ReadBox(in, "ResetTime", l.ResetTime);
    R::ReadBand(in, "List", l.List);
    in.Read("FontSize", l.FontSize);
}

void ReadRankLine(Reader& in, SocialLayout::RankLine& l) {
    R::ReadSize(in, "Size", l.Size);
    R::ReadBox(in, "Rank", l.Rank);
    R::ReadBox(in, "RankText", l.RankText);
    R::ReadBox(in, "Title", l.Title);
    R::ReadBox(in, "Name", l.Name);
    R::ReadBox(in, "Point", l.Point);
    in.Read("FontSize", l.FontSize);
}

// Windows and their rows are separate parts at the same level, so a row's layout is not nested in
// its window's. Each part's function must take the struct type of the member passed beside it.
void ReadLayout(Reader& in, SocialLayout& l) {
    R::ReadPart(in, "Achievements", &ReadAchievements, l.achievements);
    R::ReadPart(in, "AchievementRow", &ReadAchievementRow, l.achievementRow);
    R::ReadPart(in, "Attendance", &ReadAttendance, l.attendance);
    R::ReadPart(in, "AttendanceCell", &ReadAttendanceCell, l.attendanceCell);
    R::ReadPart(in, "Mailbox", &ReadMailbox, l.mailbox);
    R::ReadPart(in, "MailRow", &ReadMailRow, l.mailRow);
    R::ReadPart(in, "Ranking", &ReadRanking, l.ranking);
    R::ReadPart(in, "RankLine", &ReadRankLine, l.rankLine);
}

}  // namespace

platform::Result<SocialLayout> SocialLayout::Parse(std::string_view text) {
    // The second argument is a label for this layout, not a key in it.
    return R::Parse(text, "social layout", &ReadLayout);
}
