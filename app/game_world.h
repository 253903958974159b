#pragma once
// Builds the game's scene (every component the front ends share) and reports its state.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/scene.h"
#include "platform/json.h"
#include "platform/local_sign_in.h"
#include "server/link_settings.h"
#include "state/attend_data.h"

class GameInitialize;
class PlayerCombat;
class PlayerData;
class ServerLink;
class WB_TAB;

class GameWorld {
  public:
    // Where the canvas's centre lies in the scene (the canvas spans 720 x 1280 from the origin).
    static constexpr engine::Vector2 kCanvasCentre{360, 640};

    explicit GameWorld(const CommandLine& line);

    engine::Scene& scene() { return scene_; }
    // Where a tap on the combat field lands, in canvas coordinates.
    engine::Vector2 fieldTapPoint() const;
    // Where the headless player's next tap lands: the field, or the boss retry button once it has shown
    // for kRetryAfterSeconds (she farms the stage's normal waves a while before trying the boss again).
    engine::Vector2 NextTapPoint();
    static constexpr float kRetryAfterSeconds = 30;
    // A simple player's spending: one level of the cheapest stat the gold covers; false when none.
    bool BuyCheapestUpgrade();
    // Runs frames of zero length while a start-up request waits for its reply, at most the time-out,
    // so simulated play never outruns the server's answers during the start-up.
    void WaitForStartupReply();
    // True while the tutorial talk box waits for the player (the headless player taps it on).
    bool isTalking() const;
    // The figures of the run for the headless JSON line.
    void Report(platform::Json& out) const;
    // The player confirmed the exit box: the front end ends the run.
    bool quitRequested() const;
    // Ends the run cleanly (the front ends call it before they quit).
    void Shutdown();

  private:
    // The tables of data/tables.json into the scene's holders; false (logged) when they cannot be read.
    bool LoadTables();
    void BuildCombat(engine::GameObject* canvas);
    // The achievements, attendance, mailbox, ranking and shop screens, with their menu windows.
    void BuildSocialAndShop(engine::GameObject* canvas);
    static void RaiseOverlays(engine::GameObject* canvas);
    // The world boss score goes to the server through the link, for players signed in to the platform.
    static void LinkWorldBossTab(WB_TAB& tab);
    // The server link (the in-process local server when no address is set) and the periodic save.
    void ConnectServer(const CommandLine& line, engine::GameObject* services, engine::GameObject* canvas);
    static std::filesystem::path DataFolder(const CommandLine& line);
    // The device's stable id (empty, logged, when the data folder cannot keep one).
    static std::string DeviceIdOf(const CommandLine& line);
    // The local account stands in for the platform sign-in of the title's platform button.
    void LinkSignIn(const CommandLine& line, GameInitialize& init);
    // The device backups offered when an entered record is damaged.
    void LinkRecovery(engine::GameObject* canvas, GameInitialize& init);

    engine::Scene scene_;
    std::vector<AttendData> attendance_;
    PlayerData* player_ = nullptr;
    PlayerCombat* combat_ = nullptr;
    ServerLink* link_ = nullptr;
    std::optional<float> retrySeenAt_;
    std::shared_ptr<platform::LocalSignIn> signIn_;
    bool runsStartup_ = false;
};
