#pragma once
// The headless game in this process against a server address, on its own data folder, with a short
// HTTP time-out, played frame by frame so a fault test can act between frames; its driver gives the
// player's taps and back key. The resources are a copy of data/ whose settings differ only in the
// time-out.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/e2e/test_folder.h"
#include "tests/support/game_driver.h"

class PlayerData;
class ServerLink;

namespace e2e {

class FaultGame {
  public:
    static constexpr int kTimeoutSeconds = 2;

    // Headless, the game signs in as a guest by itself; in window mode the test taps the title.
    FaultGame(const std::string& serverUrl, const std::filesystem::path& dataDir,
              CommandLine::Mode mode = CommandLine::Mode::Headless);

    // Plays (five taps a second) until `done` holds, at most `seconds` of simulated time; false when
    // it never held. Frames keep pace with the wall clock while a save waits for its reply.
    bool PlayUntil(double seconds, const std::function<bool()>& done);
    bool entered() const;
    bool saving() const;
    int savesSent() const;
    int savesConfirmed() const;
    int higherStage() const;
    // HigherStage of the record the last confirmed save carried.
    int confirmedStage() const { return confirmedStage_; }
    // The title notice's text while it shows, else "".
    std::string TitleNoticeText() const;
    bool combatPaused() const;
    testsupport::GameDriver& driver() { return *driver_; }
    // What the front ends do once the player quits: the quit save, awaited.
    void Shutdown() { driver_->world().Shutdown(); }

  private:
    void Observe();

    std::unique_ptr<testsupport::GameDriver> driver_;
    long frame_ = 0;
    int seenSent_ = 0;
    int seenConfirmed_ = 0;
    int lastSentStage_ = 0;
    int confirmedStage_ = 0;
};

}  // namespace e2e
