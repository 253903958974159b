// The headless front end against the real server binary, once with saves answered at once and once
// with every save held back by the proxy: the run waits for each reply before its next step, so both
// print the same line (apart from the wall time) and every save asked for is sent and confirmed.

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/game_world.h"
#include "app/headless_runner.h"
#include "engine/resources.h"
#include "tests/e2e/fault_proxy.h"
#include "tests/e2e/server_process.h"
#include "tests/e2e/test_folder.h"

namespace e2e {
namespace {

constexpr double kRunSeconds = 45;
constexpr double kTapsPerSecond = 5;

platform::Json PlayHeadless(FaultProxy::SaveFault fault, const std::string& name) {
    const auto folder = FreshFolder(name);
    ServerProcess server(folder / "server");
    EXPECT_TRUE(server.running());
    FaultProxy proxy(server.port());
    proxy.SetSaveFault(fault);
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.seconds = kRunSeconds;
    line.tapsPerSecond = kTapsPerSecond;
    line.dataDir = (folder / "data").string();
    line.serverUrl = proxy.url();
    auto world = GameWorld::Create(line);
    EXPECT_TRUE(world.Ok()) << world.Error();
    if (!world) return {};
    platform::Json report = HeadlessRunner(*world.Value(), line).Run();
    report.erase("wall_seconds");
    return report;
}

TEST(HeadlessPace, ARunPlaysTheSameHoweverSlowlyTheServerAnswersItsSaves) {
    engine::Resources::SetFolder(std::string(IDLETHROW_SOURCE_DIR) + "/data");
    const platform::Json quick = PlayHeadless(FaultProxy::SaveFault::None, "pace-quick");
    const platform::Json slow = PlayHeadless(FaultProxy::SaveFault::Slow, "pace-slow");
    ASSERT_TRUE(quick.value("entered", false)) << quick.dump();
    EXPECT_GT(quick["saves_requested"].get<int>(), 1);
    EXPECT_EQ(quick["saves_sent"], quick["saves_requested"]);
    EXPECT_EQ(quick["saves_confirmed"], quick["saves_sent"]);
    EXPECT_EQ(slow.dump(), quick.dump());
}

}  // namespace
}  // namespace e2e
