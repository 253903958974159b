#pragma once
// The one assembled game: every front end (window, headless runner, screenshot) and the end-to-end
// tests build it here. It picks the data folder, starts the local server when no server address is
// set, calls each game folder's build step in layer order and refuses to start with a link unset.

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "engine/scene.h"
#include "platform/json.h"
#include "platform/result.h"
#include "shell/ui_layers.h"

class EmbeddedServer;
class RunClock;
class GameInitialize;
class GameSetting;
class PlayerCombat;
class PlayerData;
class ServerLink;

namespace platform {
class DesktopShell;
class FileAnalytics;
class StandInDesktopShell;
class LocalSignIn;
}  // namespace platform

class GameWorld {
  public:
    // Builds the game; fails (with the reason) when the data folder cannot be made, the server link
    // cannot open, a scene values file does not read, or a link of the assembly is left unset.
    static platform::Result<std::unique_ptr<GameWorld>> Create(const CommandLine& line);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    engine::Scene& scene() { return scene_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // The in-process local server, or null when the game talks to a server of its own address.
    EmbeddedServer* localServer() const { return server_.get(); }
    // Where a tap on the combat field lands, in canvas coordinates.
    engine::Vector2 fieldTapPoint() const;
    // Where the headless player's next tap lands: the field, or the boss retry button once it has shown
    // for kRetryAfterSeconds (she farms the stage's normal waves a while before trying the boss again).
    engine::Vector2 NextTapPoint();
    static constexpr float kRetryAfterSeconds = 30;
    // A simple player's spending: one level of the cheapest stat the gold covers; false when none.
    bool BuyCheapestUpgrade();
    // Runs frames of zero length while the player waits on a reply (a start-up request, or one under the
    // network cover), at most the time-out, so play in fixed steps never outruns what she waits for.
    void WaitForReplies();
    // That, then every other request in flight (saves too) answered without frames of its own: the
    // sequences awaiting them go on in the next step, so a stepped run plays the same for the same
    // seed however fast the machine answers.
    void WaitForEveryReply();
    // True while the tutorial talk box waits for the player (the headless player taps it on).
    bool isTalking() const;
    // The figures of the run for the headless JSON line.
    void Report(platform::Json& out) const;
    // The player confirmed the exit box or a quit button, or the process was asked to end.
    bool quitRequested() const;
    // Ends the run cleanly: the save on quitting, awaited within the time-out (the front ends call it
    // before they quit).
    void Shutdown();
    // The platform's pause notice: the app left the foreground (true) or came back (false).
    void Pause(bool paused);
    // The desktop the game copies to and opens links with: the window's, or (null) the stand-in
    // that keeps and logs them, as in headless runs and tests.
    void UseDesktop(platform::DesktopShell* desktop);
    const platform::StandInDesktopShell& standInDesktop() const { return *standInDesktop_; }

    // SIGINT and SIGTERM ask the running game to quit (it then saves and ends).
    static void QuitOnSignals();

  private:
    explicit GameWorld(const CommandLine& line);
    platform::Status Build(const CommandLine& line);
    platform::Status OpenDataFolder(const CommandLine& line);

    // A fresh data folder of this run, removed after everything else has ended.
    struct RunFolder {
        std::filesystem::path path;
        ~RunFolder();
    };

    // What the scene's components use outlives the scene (members end in reverse order).
    RunFolder runFolder_;
    std::filesystem::path dataFolder_;
    // The clocks outlive the in-process server, whose threads read them.
    std::unique_ptr<RunClock> clock_;
    std::unique_ptr<EmbeddedServer> server_;
    std::shared_ptr<platform::LocalSignIn> signIn_;
    std::unique_ptr<platform::FileAnalytics> analytics_;
    std::unique_ptr<platform::StandInDesktopShell> standInDesktop_;
    platform::DesktopShell* desktop_ = nullptr;
    engine::Scene scene_;
    UiLayers layers_;
    PlayerData* player_ = nullptr;
    PlayerCombat* combat_ = nullptr;
    ServerLink* link_ = nullptr;
    GameInitialize* init_ = nullptr;
    GameSetting* setting_ = nullptr;
    std::optional<float> retrySeenAt_;
    bool quit_ = false;
    bool shutDown_ = false;
};
