#pragma once
// The layout of the social windows from "scene/social.json": achievements, attendance, mailbox and
// ranking, with their rows. Boxes are anchored positions and sizes in the parent's space on the
// 720 x 1280 canvas (y up, origin at the centre); a row's parts are in the row's space.

#include <cstdint>
#include <string_view>

#include "engine/math.h"
#include "platform/result.h"
#include "state/panel_layout.h"
#include "state/ui_builder.h"

struct SocialLayout : ShippedLayout<SocialLayout> {
    static constexpr std::string_view kResource = "scene/social.json";

    struct Achievements {
        LayoutBand List;
        UiBuilder::Box NewMark;
    };
    struct AchievementRow {
        engine::Vector2 Size;
        UiBuilder::Box Icon;
        UiBuilder::Box Name;
        UiBuilder::Box Info;
        UiBuilder::Box Bar;  // the progress bar, its count written over it
        UiBuilder::Box Get;
        int32_t FontSize = 0;
    };
    struct Attendance {
        float Height = 0;  // of the window, in the menu window's frame
        UiBuilder::Box List;
        float CellStep = 0;
        UiBuilder::Box Tab;
        int32_t TabFontSize = 0;
    };
    struct AttendanceCell {
        engine::Vector2 Size;
        UiBuilder::Box Icon;  // the gift's picture is fitted into it by IconFit
        float IconFit = 0;
        UiBuilder::Box Count;
        UiBuilder::Box Day;
        UiBuilder::Box Button;
        int32_t FontSize = 0;
    };
    struct Mailbox {
        LayoutBand List;
        UiBuilder::Box AllGet;  // its y above the window's foot
        UiBuilder::Box NewMark;
        int32_t FontSize = 0;
    };
    struct MailRow {
        engine::Vector2 Size;
        UiBuilder::Box Icon;
        float IconFit = 0;
        UiBuilder::Box Title;
        UiBuilder::Box Info;
        UiBuilder::Box Get;
        int32_t FontSize = 0;
    };
    struct Ranking {
        float HeadY = 0;  // the player's own line, from the window's top edge; its boxes' y from it
        UiBuilder::Box Icon;
        UiBuilder::Box RankValue;
        UiBuilder::Box ScoreValue;
        UiBuilder::Box PercentValue;
        UiBuilder::Box ResetTime;
        LayoutBand List;
        int32_t FontSize = 0;
    };
    struct RankLine {
        engine::Vector2 Size;
        UiBuilder::Box Rank;
        UiBuilder::Box RankText;
        UiBuilder::Box Title;
        UiBuilder::Box Name;
        UiBuilder::Box Point;
        int32_t FontSize = 0;
    };

    Achievements achievements;
    AchievementRow achievementRow;
    Attendance attendance;
    AttendanceCell attendanceCell;
    Mailbox mailbox;
    MailRow mailRow;
    Ranking ranking;
    RankLine rankLine;

    static platform::Result<SocialLayout> Parse(std::string_view text);
};
