#pragma once
// Test scene of the start-up: the title shown, the player's record and empty table holders, the clock,
// the title notice and cover, the message box, the talk box, a paused-combat flag holder and a server
// link whose requests a scripted client answers like the local server would. Frames are 0.025 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/player_combat.h"
#include "engine/scene.h"
#include "platform/fake_http_client.h"
#include "platform/manual_calendar_clock.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "shell/dialog.h"
#include "shell/notice.h"
#include "startup/game_initialize.h"
#include "state/attend_data.h"
#include "state/player_data.h"
#include "state/player_save_data.h"

namespace startuptest {

constexpr float kFrame = 0.025f;
constexpr const char* kDeviceId = "device-7";
// The time the scripted server reports: 30 December 2026, 18:00:00.
constexpr const char* kServerTime = "261230180000";

class StartupScene {
  public:
    StartupScene();
    ~StartupScene();

    // Frames until the condition holds, at most `limit` frames; false when it never held.
    template <class Condition>
    bool RunUntil(Condition condition, int limit = 4000);
    void RunFrames(int count);
    // Frames with a tap every half second, so the talk box moves on, until entered or `limit` frames.
    bool RunTappingUntilEntered(int limit = 8000);

    // A new player's record of the scene's tables, as the server would keep it.
    PlayerSaveData NewPlayerRecord();
    // The FTYPE of every request so far, in order.
    std::vector<std::string> Operations() const;
    // The first request of the operation, or nullptr.
    const platform::FakeRequest* FindRequest(const std::string& operation) const;
    // The rule answering one operation (the newest rule wins, so a test can override the default).
    platform::FakeHttpClient::Rule& On(const std::string& operation);
    // The envelope text of `record`, as the server keeps it after a save.
    static std::string SavedEnvelope(const PlayerSaveData& record);
    std::string TitleNoticeText() const;
    std::string MessageText() const;

    std::shared_ptr<platform::FakeHttpClient> client = std::make_shared<platform::FakeHttpClient>();
    std::string tablesDump;
    platform::ManualCalendarClock calendar;
    engine::Scene scene;
    PlayerData* player = nullptr;
    ServerTime* clock = nullptr;
    GameInitialize* init = nullptr;
    Notice* notice = nullptr;
    Dialog* dialog = nullptr;
    PlayerCombat* combat = nullptr;
    ServerLink* link = nullptr;
};

template <class Condition>
bool StartupScene::RunUntil(Condition condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        scene.Frame(kFrame);
    }
    return condition();
}

}  // namespace startuptest
