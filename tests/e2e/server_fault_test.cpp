// The game against the real server binary when things go wrong: the server killed in the middle of
// a save and started again, saves answered with HTTP 500, garbage, late or not at all (also while the
// player quits), and a data folder on a disk that is full. Each case is bounded by the game's 2 s
// time-out.

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "state/player_data.h"
#include "tests/e2e/fault_game.h"
#include "tests/e2e/fault_proxy.h"
#include "tests/e2e/server_process.h"

namespace e2e {
namespace {

constexpr double kStartSeconds = 300;
constexpr double kSaveSeconds = 200;

std::string NetworkNotice() {
    return Localization::GetText("UI_NOTICE_010");
}

// Plays until the game is in and `confirmed` saves went through.
void Enter(FaultGame& game, int confirmed) {
    ASSERT_TRUE(game.PlayUntil(kStartSeconds, [&] { return game.entered() && game.savesConfirmed() >= confirmed; }))
        << "entered " << game.entered() << ", saves confirmed " << game.savesConfirmed();
}

// Plays until `count` more saves went out and the last one has its answer.
bool PlaySaves(FaultGame& game, int count) {
    const int target = game.savesSent() + count;
    return game.PlayUntil(kSaveSeconds * count, [&] { return game.savesSent() >= target && !game.saving(); });
}

TEST(ServerFault, KilledMidSaveAndRestartedEverySaveAfterIsConfirmedAndNothingConfirmedIsLost) {
    const auto folder = FreshFolder("fault-killed");
    ServerProcess server(folder / "server");
    ASSERT_TRUE(server.running());
    int confirmedStage = 0;
    {
        FaultGame game(server.url(), folder / "data");
        Enter(game, 2);
        ASSERT_TRUE(game.PlayUntil(kSaveSeconds, [&] { return game.saving(); }));
        server.Kill();
        ASSERT_TRUE(game.PlayUntil(kSaveSeconds, [&] { return !game.saving(); }));
        ASSERT_TRUE(server.Restart());

        const int sent = game.savesSent();
        const int confirmed = game.savesConfirmed();
        ASSERT_TRUE(PlaySaves(game, 3));
        EXPECT_EQ(game.savesConfirmed() - confirmed, game.savesSent() - sent) << "every save after the restart";
        confirmedStage = game.confirmedStage();
        EXPECT_GT(confirmedStage, 1);
        game.Shutdown();
    }
    // The next start loads what the server confirmed and plays on from it.
    FaultGame next(server.url(), folder / "data");
    Enter(next, 0);
    EXPECT_GE(next.higherStage(), confirmedStage);
    ASSERT_TRUE(PlaySaves(next, 1));
    EXPECT_EQ(next.savesConfirmed(), next.savesSent());
    EXPECT_FALSE(next.combatPaused());
    next.Shutdown();
}

TEST(ServerFault, ASaveAnsweredWithAnErrorGarbageOrNothingFailsWithTheNoticeAndLaterSavesGoThrough) {
    // The notice's one Quit button ends the game.
    constexpr const char* button = "Notice_button_confirm";
    for (const FaultProxy::SaveFault fault :
         {FaultProxy::SaveFault::HttpError, FaultProxy::SaveFault::Garbage, FaultProxy::SaveFault::Hang}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const auto folder = FreshFolder("fault-reply-" + std::to_string(static_cast<int>(fault)));
        ServerProcess server(folder / "server");
        ASSERT_TRUE(server.running());
        FaultProxy proxy(server.port());
        FaultGame game(proxy.url(), folder / "data");
        Enter(game, 1);
        EXPECT_EQ(game.TitleNoticeText(), "");

        ASSERT_TRUE(game.PlayUntil(kSaveSeconds, [&] { return !game.saving(); }));
        proxy.SetSaveFault(fault);
        const int confirmed = game.savesConfirmed();
        ASSERT_TRUE(game.PlayUntil(kSaveSeconds, [&] { return game.TitleNoticeText() == NetworkNotice(); }));
        EXPECT_GE(proxy.savesFaulted(), 1);
        EXPECT_EQ(game.savesConfirmed(), confirmed) << "a failed save is not confirmed";
        EXPECT_TRUE(game.combatPaused());

        // A save asked for meanwhile may already be on its way into the fault; the ones after it are not.
        proxy.SetSaveFault(FaultProxy::SaveFault::None);
        ASSERT_TRUE(game.PlayUntil(kSaveSeconds, [&] { return !game.saving(); }));
        const int sent = game.savesSent();
        const int confirmedAfter = game.savesConfirmed();
        ASSERT_TRUE(PlaySaves(game, 2));
        EXPECT_EQ(game.savesConfirmed() - confirmedAfter, game.savesSent() - sent);

        testsupport::GameDriver& player = game.driver();
        ASSERT_TRUE(player.Reaches(button)) << "the notice waits for her";
        EXPECT_FALSE(player.Shows("Notice_button_exit")) << "one Quit button, not two of the same word";
        player.Tap(button);
        EXPECT_TRUE(player.world().quitRequested());
        game.Shutdown();
    }
}

int32_t Kills() {
    return PlayerData::Instance()->saveData().KillEnemyCount;
}

// She quits with the exit box while a save is out: the quit save goes after that one's answer, and
// the close waits for both, each within the time-out; the next start has what she had at the exit.
TEST(ServerFault, QuittingWhileASaveIsOutSendsTheQuitSaveAfterItAndTheCloseWaitsForBoth) {
    for (const FaultProxy::SaveFault fault : {FaultProxy::SaveFault::Slow, FaultProxy::SaveFault::Hang}) {
        const bool answered = fault == FaultProxy::SaveFault::Slow;
        SCOPED_TRACE(answered ? "answered late" : "not answered");
        const auto folder = FreshFolder(std::string("fault-quit-") + (answered ? "late" : "hung"));
        ServerProcess server(folder / "server");
        ASSERT_TRUE(server.running());
        FaultProxy proxy(server.port());
        int32_t killsAtExit = 0;
        {
            FaultGame game(proxy.url(), folder / "data");
            Enter(game, 1);
            ASSERT_TRUE(game.PlayUntil(kSaveSeconds, [&] { return !game.saving(); }));
            proxy.SetSaveFault(fault);
            ASSERT_TRUE(game.PlayUntil(kSaveSeconds, [&] { return game.saving(); }));
            const int sent = game.savesSent();
            const int confirmed = game.savesConfirmed();
            const int32_t killsSent = Kills();
            ASSERT_TRUE(game.PlayUntil(kSaveSeconds, [&] { return Kills() > killsSent; }));
            ASSERT_TRUE(game.saving()) << "the save is still out when she quits";

            testsupport::GameDriver& player = game.driver();
            player.Back();
            ASSERT_TRUE(player.Tap("Btn_GameExit_OK"));
            // The box waits a while in game time for its save, then the front end shuts down.
            ASSERT_TRUE(player.RunUntil([&] { return player.world().quitRequested(); },
                                        ReActUI::kQuitSaveWaitSeconds + 1));
            killsAtExit = Kills();
            game.Shutdown();
            EXPECT_FALSE(game.saving()) << "the close waited for every save";
            EXPECT_EQ(game.savesSent(), sent + 1) << "one quit save, after the one that was out";
            EXPECT_EQ(game.savesConfirmed(), confirmed + (answered ? 2 : 0));
        }
        if (!answered) continue;
        FaultGame next(server.url(), folder / "data");
        Enter(next, 0);
        EXPECT_EQ(Kills(), killsAtExit);
    }
}

// A disk that takes no more writes: a small tmpfs filled up where mounting is allowed, else a folder
// made read-only (which binds every user but root).
class UnwritableDisk {
  public:
    explicit UnwritableDisk(const std::filesystem::path& at) : at_(at) {
        std::filesystem::create_directories(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~UnwritableDisk() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        } else {
            SetWritable(true);
        }
    }
    bool usable() const { return mounted_ || ::geteuid() != 0; }
    const char* kind() const { return mounted_ ? "full" : "read-only"; }
    // Takes every free byte, or every right to write.
    void Stop() const {
        if (!mounted_) {
            SetWritable(false);
            return;
        }
        std::ofstream filler(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    }

  private:
    void SetWritable(bool writable) const {
        namespace fs = std::filesystem;
        const auto options = writable ? fs::perm_options::add : fs::perm_options::remove;
        std::error_code ignored;
        fs::permissions(at_, fs::perms::owner_write, options, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(at_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_write, options, ignored);
        }
    }

    std::filesystem::path at_;
    bool mounted_ = false;
};

struct GameExit {
    int status = -1;  // -1: it did not end by itself
    std::string errors;
};

// The real game binary on `data` against `serverUrl`: how it ended and what it wrote to stderr.
GameExit RunGame(const std::string& serverUrl, const std::filesystem::path& data,
                 const std::filesystem::path& errors) {
    const std::string command = "timeout 60 " + BinaryPath("idlethrow").string() +
                                " --headless --seconds 120 --server " + serverUrl + " --data-dir " + data.string() +
                                " > /dev/null 2> " + errors.string();
    const int status = std::system(command.c_str());
    GameExit exit;
    if (WIFEXITED(status) && WEXITSTATUS(status) != 124) exit.status = WEXITSTATUS(status);
    std::ifstream in(errors);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("idlethrow: ")) exit.errors += line + "\n";
    }
    return exit;
}

TEST(ServerFault, AFullOrReadOnlyDiskKeepsAReturningPlayerAndAFirstStartEndsWithAClearError) {
    ::umount2((TestRoot() / "e2e-fault-full-disk" / "disk").c_str(), MNT_DETACH);  // left by a killed run
    const auto folder = FreshFolder("fault-full-disk");
    UnwritableDisk disk(folder / "disk");
    if (!disk.usable()) GTEST_SKIP() << "no tmpfs can be mounted and root writes to a read-only folder";
    SCOPED_TRACE(disk.kind());
    ServerProcess server(folder / "server");
    ASSERT_TRUE(server.running());
    const auto data = folder / "disk" / "data";

    int stage = 0;
    {
        FaultGame first(server.url(), data);
        Enter(first, 2);
        stage = first.confirmedStage();
        first.Shutdown();
    }
    disk.Stop();
    {
        FaultGame again(server.url(), data);
        Enter(again, 1);
        EXPECT_GE(again.higherStage(), stage) << "the same player, not a new one";
        again.Shutdown();
    }

    // A first start can keep no id there: it ends with an error and no user made, however often it runs.
    FaultProxy proxy(server.port());
    for (int run = 0; run < 2; ++run) {
        const GameExit exit = RunGame(proxy.url(), folder / "disk" / "fresh", folder / "errors.txt");
        EXPECT_EQ(exit.status, 1) << "run " << run;
        EXPECT_TRUE(exit.errors.find("cannot make the data folder") != std::string::npos ||
                    exit.errors.find("the device id cannot be kept") != std::string::npos)
            << exit.errors;
        EXPECT_EQ(proxy.savesForwarded(), 0) << "run " << run;
    }
}

// A file stands where the data folder should be made: the start ends at once, saying why.
TEST(ServerFault, ADataFolderThatCannotBeMadeEndsTheStartWithAClearError) {
    const auto folder = FreshFolder("fault-no-data-folder");
    ServerProcess server(folder / "server");
    ASSERT_TRUE(server.running());
    std::ofstream(folder / "taken") << "a file";
    const GameExit exit = RunGame(server.url(), folder / "taken" / "data", folder / "errors.txt");
    EXPECT_EQ(exit.status, 1);
    EXPECT_NE(exit.errors.find("cannot make the data folder"), std::string::npos) << exit.errors;
}

}  // namespace
}  // namespace e2e
