#pragma once
// Test scene of the server link: the player's record and tables, the clock, the title notice and
// cover, the message box, a paused-combat flag holder and a link to a local server on a free port
// (or to a scripted client). Frames are fixed 0.025 s steps.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/player_combat.h"
#include "engine/scene.h"
#include "localserver/local_server.h"
#include "tests/support/test_server.h"
#include "platform/fake_http_client.h"
#include "platform/manual_calendar_clock.h"
#include "server/link_settings.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "shell/notice.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "state/attend_data.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"

namespace linktest {

constexpr float kFrame = 0.025f;

// The settings every test uses; the local server gets the same access word.
LinkSettings TestSettings();

class LinkScene {
  public:
    // With `client` set, requests go to it instead of a local server.
    explicit LinkScene(std::shared_ptr<platform::HttpClient> client = nullptr);
    ~LinkScene();

    void RunFrames(int count);
    // Runs frames until the condition holds or `limit` of wall time has passed; false on the latter.
    template <class Condition>
    bool RunUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Saves and runs frames until the save and any pending one finished.
    bool SaveAndWait();

    // The text of the title notice, or empty when it is hidden.
    std::string TitleNoticeText() const;
    bool combatPaused() const { return combat->isCombatPause; }

    platform::ManualCalendarClock calendar;
    // The local server the link talks to, unless a scripted client stands in; it outlives the scene.
    std::unique_ptr<testsupport::TestServer> server;
    engine::Scene scene;
    PlayerData* player = nullptr;
    ItemTable* items = nullptr;
    ETCTable* etc = nullptr;
    DungeonTable* dungeons = nullptr;
    std::vector<AttendData> attendance;
    ServerTime* clock = nullptr;
    GameInitialize* init = nullptr;
    DBConnectBlack* cover = nullptr;
    Notice* notice = nullptr;
    PlayerCombat* combat = nullptr;
    ServerLink* link = nullptr;
};

template <class Condition>
bool LinkScene::RunUntil(Condition condition, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        scene.Frame(kFrame);
    }
    return true;
}

}  // namespace linktest
