/*
 * Creates the clock, the server link and the log relay, opens the link and then connects the
 * recovery system to them. The order matters on failure: when the link cannot open, the clock and
 * link already exist, but the relay is not added and the recovery links are left untouched.
 */
#include "server/server_build.h"

#include "server/game_util_server.h"
#include "server/server_time.h"
#include "server/toast_manger.h"
#include "server/user_data_forms.h"
#include "state/recorvery_system.h"

platform::Result<ServerBuild::Made> ServerBuild::Build(engine::GameObject* services, const ClockPanels& panels,
                                                       ServerLink::Options options,
                                                       RecorverySystem& recovery) {
    Made made{};
    made.clock = ServerTime::Create(services, panels);
    made.clock->dailyReset = &GameUtil::DailyReset;
    made.link = ServerLink::Create(services, std::move(options));
    if (const auto opened = made.link->Open(); !opened) return platform::Fail(opened.Error());
    made.toast = services->AddComponent<ToastManger>();

    // The callbacks hold this plain pointer and read the counters at each call, so they rely on
    // the link component staying alive.
    ServerLink* link = made.link;
    recovery.links.parseSave = [](std::string_view text) { return UserDataForms::ParseSaveJson(text); };
    recovery.links.savesSent = [link] { return link->savesSent(); };
    recovery.links.savesConfirmed = [link] { return link->savesConfirmed(); };
    recovery.links.showSaveFailed = [] { GameUtil::ShowNetworkError(); };
    return made;
}
