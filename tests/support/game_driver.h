#pragma once
// Drives the one assembled game (GameWorld, as the window builds it) the way a player does: taps at
// canvas points or on the control of a name, the back key, and time in fixed 40-a-second frames. The
// server's replies are waited for in wall time, so a test never outruns them.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/game_world.h"
#include "engine/game_object.h"

namespace testsupport {

class GameDriver {
  public:
    static constexpr float kFrame = 0.025f;

    struct Options {
        std::filesystem::path dataDir;  // must be given: tests never touch the player's game
        std::string serverUrl;          // empty: the in-process local server
        // Window mode waits for taps on the title; headless mode signs in as a guest by itself.
        CommandLine::Mode mode = CommandLine::Mode::Window;
        uint32_t seed = 1;
    };

    explicit GameDriver(Options options);
    ~GameDriver();

    // False (with the reason in error()) when the game did not assemble.
    bool ok() const { return world_ != nullptr; }
    const std::string& error() const { return error_; }
    GameWorld& world() { return *world_; }
    engine::Scene& scene() { return world_->scene(); }

    // Plays simulated seconds; a reply the start-up waits for arrives before the next frame.
    void Run(float seconds);
    // Plays until the condition holds; false when `seconds` of simulated time (or a minute of wall
    // time) pass first.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    // A tap at a canvas point, then one frame.
    void TapAt(engine::Vector2 point);
    // A tap at the centre of the named object active on screen (the first in drawing order); false,
    // and no tap, when none shows or something drawn over it would take the tap.
    bool Tap(std::string_view name);
    void Back();
    // A held pointer dragged from one canvas point to another over a few frames, then released (a
    // list scrolls this way).
    void Drag(engine::Vector2 from, engine::Vector2 to);

    // The first object of that name active in the hierarchy, in drawing order; null when none.
    engine::GameObject* Find(std::string_view name) const;
    bool Shows(std::string_view name) const { return Find(name) != nullptr; }
    // The named object shows and a tap at its centre reaches it (nothing drawn over it takes the tap).
    bool Reaches(std::string_view name) const;
    // Taps the named control as a player does once it is free: plays until the network cover has gone
    // (replies come in wall time, however fast the frames run) and the reward popups that came
    // meanwhile are tapped away; false when it stays covered for ten simulated minutes.
    bool TapWhenFree(std::string_view name);

    // Plays from the title to the main screen: a guest login by tap, the tutorial tapped through, until
    // the main screen takes taps.
    bool EnterAsGuest();
    // The same with the platform login (the local sign-in), whose player may buy in the store.
    bool EnterSignedIn();

  private:
    void Frame();
    // A first start taps `loginButton`; a returning player taps the start button.
    bool Enter(std::string_view loginButton);

    std::unique_ptr<GameWorld> world_;
    std::string error_;
};

}  // namespace testsupport
