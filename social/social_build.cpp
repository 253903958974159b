/*
 * Builds the social windows and connects them to the rest of the game. The scene is made first,
 * then its windows are named and registered, and last the HUD, record, text refresher, clock and
 * start-up are linked to the components. After that, control arrives through those links and the
 * window registry, and Build hands back the component pointers for its caller.
 */
#include "social/social_build.h"

#include "shell/draw_view_data.h"
#include "shell/localization_update_component_text.h"
#include "shell/re_act_ui.h"
#include "social/achievement_ui.h"
#include "social/attend_manager.h"
#include "social/mailbox.h"
#include "social/rank.h"
#include "social/social_scene.h"
#include "startup/game_initialize.h"
#include "state/etc_table.h"

namespace {

void RegisterWindows(const SocialBuild::Made& made) {
    // The menu bar finds windows by their role names.
    made.attendance->Group_DailyGift->SetName("Group_Attend");
    made.rank->pivot->SetName("Group_Rank");
    DrawView_Data& windows = DrawView_Data::Required();
    windows.Register(made.achievements->pivot, {.show = {}, .mark = made.achievements->Spt_NewMark});
    windows.Register(made.attendance->Group_DailyGift);
    windows.Register(made.mailbox->pivot, {.show = {}, .mark = made.mailbox->Spt_NewMark});
    Rank* rank = made.rank;
    // Ranking is the one window here registered with its own show function, so opening it through
    // the registry passes the guest and ban checks and loads the data.
    windows.Register(rank->pivot, {.show = [rank] { rank->OpenRankPage(); }, .mark = nullptr});
}

}  // namespace

SocialBuild::Made SocialBuild::Build(const UiLayers& layers, GameInitialize& init, ReActUI& hud,
                                     LocalizationUpdateComponentText& texts, ServerTime& clock,
                                     PlayerData& player) {
    const SocialScene::Components social = SocialScene::Build(layers.windows);
    const Made made{social.achievements, social.attendance, social.mailbox, social.rank};
    RegisterWindows(made);
    made.achievements->AnswerHud(hud);
    made.achievements->AnswerRecord(player);
    made.achievements->AnswerTexts(texts);
    made.attendance->AnswerTextRefresh(texts);
    made.mailbox->AnswerClock(clock);

    // The links capture these component pointers by value. Capturing the local result by reference
    // would leave them dangling once Build returns, so the components themselves must outlive the
    // links' use.
    Mailbox* mailbox = made.mailbox;
    AchievementUI* achievements = made.achievements;
    AttendManager* attendance = made.attendance;
    hud.links.checkMail = [mailbox] { mailbox->SERVER_MailCheck(); };
    init.links.mailCheck = [mailbox] { mailbox->SERVER_MailCheck(); };
    init.links.achievementsInit = [achievements] { achievements->Init(1); };
    init.links.attendInit = [attendance] {
        // The attendance list is taken from the table when start-up calls this link, not while the
        // scene is built, and it is set before the manager initialises.
        attendance->AttedDataList = ETCTable::Required().AttendList;
        attendance->Init_AttendManger();
    };
    return made;
}
