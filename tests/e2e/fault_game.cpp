/*
 * Runs the game in the test's process one simulated frame at a time and works out which stage the
 * last confirmed save carried. The constructor points the resources at a private copy and then
 * builds the driver; PlayUntil taps, waits for replies, advances the scene and calls Observe,
 * which compares the server link's counters with those it last saw. The stage is therefore tracked
 * only while PlayUntil runs.
 */
#include "tests/e2e/fault_game.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "combat/player_combat.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "platform/json.h"
#include "server/server_link.h"
#include "shell/localization.h"
#include "startup/game_initialize.h"
#include "state/player_data.h"

namespace e2e {
namespace {

constexpr int kFramesPerTap = 8;
constexpr int kTalkTapFrames = 20;
constexpr std::chrono::milliseconds kSavePace{1};

// data/ with the short time-out, made once per test process and removed at its end.
struct ResourceCopy {
    ResourceCopy() {
        // One per process: the fault tests run side by side.
        folder = FreshFolder("fault-resources-" + std::to_string(::getpid()));
        std::filesystem::copy(std::string(IDLETHROW_SOURCE_DIR) + "/data", folder,
                              std::filesystem::copy_options::recursive);
        std::ifstream in(folder / "settings.json");
        platform::Json settings = platform::Json::parse(in);
        settings["http_timeout_seconds"] = FaultGame::kTimeoutSeconds;
        std::ofstream(folder / "settings.json", std::ios::trunc) << settings.dump(2);
    }
    ~ResourceCopy() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

const std::filesystem::path& Resources() {
    static const ResourceCopy copy;
    return copy.folder;
}

std::unique_ptr<testsupport::GameDriver> Create(const std::string& serverUrl, const std::filesystem::path& dataDir,
                                                CommandLine::Mode mode) {
    // Set before the driver is built, so the game starts from the copy with the short time-out.
    engine::Resources::SetFolder(Resources().string());
    auto driver = std::make_unique<testsupport::GameDriver>(testsupport::GameDriver::Options{
        .dataDir = dataDir, .serverUrl = serverUrl, .mode = mode, .seed = 1});
    EXPECT_TRUE(driver->ok()) << driver->error();
    if (!driver->ok()) std::abort();  // every fault test needs a game that starts
    return driver;
}

}  // namespace

FaultGame::FaultGame(const std::string& serverUrl, const std::filesystem::path& dataDir, CommandLine::Mode mode)
    : driver_(Create(serverUrl, dataDir, mode)) {}

bool FaultGame::PlayUntil(double seconds, const std::function<bool()>& done) {
    GameWorld& world = driver_->world();
    const float step = testsupport::GameDriver::kFrame;
    const long frames = std::lround(seconds / step);
    for (long i = 0; i < frames; ++i) {
        // Tested before each frame and once more after the last, so even zero seconds checks
        // `done` once.
        if (done()) return true;
        ++frame_;
        // frame_ runs on across calls, which keeps the tap rhythm. Frames divisible by both
        // numbers take this branch, so a talk tap can fall on frames 20, 60 and 100 but not on 40
        // or 80.
        if (frame_ % kFramesPerTap == 0) {
            engine::Input::PressPointer(world.NextTapPoint());
        } else if (frame_ % kTalkTapFrames == 0 && world.isTalking()) {
            engine::Input::PressPointer(world.fieldTapPoint());
        }
        world.WaitForReplies();
        // Simulated frames can run far faster than real time. At 1 ms or more each, a two-second
        // wait for a reply spans at most about 2000 frames.
        if (saving()) std::this_thread::sleep_for(kSavePace);
        world.scene().Frame(step);
        Observe();
    }
    return done();
}

// The send is handled before the confirmation, so a save sent and confirmed within one frame still
// gets its own stage. If the stage is 7 at the send and 9 when the reply comes, confirmedStage_
// becomes 7.
void FaultGame::Observe() {
    if (savesSent() != seenSent_) {
        seenSent_ = savesSent();
        lastSentStage_ = higherStage();
    }
    if (savesConfirmed() != seenConfirmed_) {
        seenConfirmed_ = savesConfirmed();
        confirmedStage_ = lastSentStage_;
    }
}

bool FaultGame::entered() const {
    platform::Json report;
    driver_->world().Report(report);
    return report["entered"].get<bool>();
}

bool FaultGame::saving() const {
    const PlayerData* player = PlayerData::Instance();
    return player != nullptr && player->isSaving();
}

int FaultGame::savesSent() const {
    const ServerLink* link = ServerLink::Instance();
    return link != nullptr ? link->savesSent() : 0;
}

int FaultGame::savesConfirmed() const {
    const ServerLink* link = ServerLink::Instance();
    return link != nullptr ? link->savesConfirmed() : 0;
}

int FaultGame::higherStage() const {
    const PlayerData* player = PlayerData::Instance();
    return player != nullptr ? player->saveData().HigherStage : 0;
}

std::string FaultGame::TitleNoticeText() const {
    const GameInitialize* init = GameInitialize::Instance();
    if (init == nullptr || init->_Notice == nullptr || !init->_Notice->activeSelf()) return "";
    return init->Notice_text->text;
}

bool FaultGame::combatPaused() const {
    const PlayerCombat* combat = PlayerCombat::Instance();
    return combat != nullptr && combat->isCombatPause;
}

}  // namespace e2e
