// The headless front end from its first frame: the real start-up as a guest against the local server
// on a free loopback port, play and its saves, then a second run on the same data folder that loads
// the saved record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/game_world.h"
#include "app/headless_runner.h"
#include "combat/player_combat.h"
#include "engine/resources.h"
#include "platform/device_id.h"
#include "server/server_link.h"
#include "startup/game_initialize.h"
#include "tests/e2e/test_folder.h"

namespace {

// Runs the headless game twice on one folder and compares the two reports, so that the second run
// stands for a restart. PlayHeadless builds a world, plays it for the fixed time and returns the
// runner's report with a few values from the live managers; the world is gone when it returns. The
// resource folder has to be set before the first run, and whatever the second run knows of the
// first comes through the data folder.
constexpr double kRunSeconds = 90;

// Holds copies, not pointers, because the world they were read from is destroyed before the caller
// looks at them.
struct RunResult {
    platform::Json line;
    std::string loginType;
    bool localServer = false;
    std::string baseUrl;
};

RunResult PlayHeadless(const std::filesystem::path& folder) {
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.seconds = kRunSeconds;
    line.dataDir = folder.string();
    auto world = GameWorld::Create(line);
    // EXPECT rather than ASSERT, which gtest allows only in functions returning void. The early
    // return below then hands back a default result, with localServer false and the strings empty.
    EXPECT_TRUE(world.Ok()) << world.Error();
    RunResult result;
    if (!world) return result;
    result.line = HeadlessRunner(*world.Value(), line).Run();
    // The managers are read while the world still lives, and a null instance leaves the field
    // empty.
    if (const GameInitialize* init = GameInitialize::Instance()) result.loginType = init->loginType;
    result.localServer = world.Value()->localServer() != nullptr;
    if (const ServerLink* link = ServerLink::Instance()) result.baseUrl = link->BaseUrl();
    return result;
}

TEST(StartupRestart, AGuestPlaysSavesAndTheNextRunLoadsTheSavedRecord) {
    engine::Resources::SetFolder(std::string(IDLETHROW_SOURCE_DIR) + "/data");
    // Made fresh once and used for both runs; a new folder for the second run would lose the saved
    // record.
    const std::filesystem::path folder = e2e::FreshFolder("startup-restart");

    const RunResult first = PlayHeadless(folder);
    EXPECT_TRUE(first.localServer);
    // rfind with position 0 can match only at the start, so 0 means the address begins with this
    // text. The port after it varies.
    EXPECT_EQ(first.baseUrl.rfind("http://127.0.0.1:", 0), 0u) << first.baseUrl;
    EXPECT_EQ(first.loginType, "Guest");
    EXPECT_TRUE(first.line["entered"].get<bool>()) << first.line.dump();
    const int firstStage = first.line["stage"].get<int>();
    EXPECT_GT(firstStage, 1) << "combat ran after entering";
    EXPECT_GT(first.line["saves_sent"].get<int>(), 1) << "the first save and play's saves";
    EXPECT_EQ(first.line["saves_confirmed"], first.line["saves_sent"]);

    const RunResult second = PlayHeadless(folder);
    EXPECT_TRUE(second.line["entered"].get<bool>()) << second.line.dump();
    // If the first run ended on stage 12, the second must report a HigherStage of at least 12 and
    // finish on 13 or later.
    EXPECT_GE(second.line["HigherStage"].get<int>(), firstStage) << "the saved stage carried over";
    EXPECT_GT(second.line["stage"].get<int>(), firstStage) << "and play went on from it";
    EXPECT_GT(second.line["GetGold"].get<std::string>().size(), 0u);
    // The gold is reported as text and compared as numbers, because as text "900" would rank above
    // "1000".
    EXPECT_GE(std::stoull(second.line["GetGold"].get<std::string>()),
              std::stoull(first.line["GetGold"].get<std::string>()))
        << "the gold earned so far carried over";
    EXPECT_EQ(second.line["saves_confirmed"], second.line["saves_sent"]);
}

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, which the exact comparison of the id file needs.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The id file damaged between two runs (upper-cased, as a careless copy does): the second run takes
// the id from the preferences, mends the file and plays on as the same guest.
TEST(StartupRestart, ADamagedDeviceIdFileIsRestoredAndTheSameGuestPlaysOn) {
    engine::Resources::SetFolder(std::string(IDLETHROW_SOURCE_DIR) + "/data");
    const std::filesystem::path folder = e2e::FreshFolder("damaged-device-id");
    const RunResult first = PlayHeadless(folder);
    const int firstStage = first.line["stage"].get<int>();
    ASSERT_GT(firstStage, 1);

    const std::filesystem::path idFile = folder / platform::DeviceId::kFileName;
    const std::string id = ReadText(idFile);
    std::string damaged = id;
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF.
    std::transform(damaged.begin(), damaged.end(), damaged.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The temporary stream is closed at the end of this statement, so the damaged id is on disk
    // before the second run starts.
    std::ofstream(idFile, std::ios::binary | std::ios::trunc) << damaged;

    const RunResult second = PlayHeadless(folder);
    EXPECT_TRUE(second.line["entered"].get<bool>()) << second.line.dump();
    EXPECT_GE(second.line["HigherStage"].get<int>(), firstStage) << "the same guest's record was loaded";
    // Compared with the text read before the damage: the file must hold the same bytes again, not
    // merely a usable id.
    EXPECT_EQ(ReadText(idFile), id);
}

}  // namespace
