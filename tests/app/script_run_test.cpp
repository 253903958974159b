// The game binary with --script: a headless run writes the script's UI dump and screenshot of the real
// game, its pause and resume steps stop and restart the fight, and a malformed script stops the start
// with its line number before the game is made.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_io.h"
#include "platform/json.h"
#include "tests/support/test_folder.h"

namespace {

struct Exit {
    int code = -1;
    std::string errors;
};

// Runs the binary through the shell with its data kept inside the test's folder. Standard output
// is dropped, and the error output goes to a file there, to be read back for the messages.
Exit RunGame(const testsupport::TestFolder& folder, const std::string& arguments) {
    const std::filesystem::path errors = folder / "stderr.txt";
    const std::string command = std::string(IDLETHROW_EXE) + " --data-dir " + (folder / "data").string() +
                                " " + arguments + " >/dev/null 2>" + errors.string();
    const int status = std::system(command.c_str());
    // The exit code can be taken from the status only after a normal exit; otherwise -1 is
    // returned, which matches neither the 0 nor the 2 the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::ReadWholeFile(errors).ValueOr("")};
}

void WriteScript(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the game is started.
    std::ofstream(file) << text;
}

TEST(ScriptRunTest, AHeadlessRunWritesTheScriptsDumpAndScreenshot) {
    testsupport::TestFolder folder;
    const std::string dump = (folder / "title.json").string();
    const std::string shot = (folder / "title.png").string();
    WriteScript(folder / "steps.txt",
                "# the title, then a look at it\n0.5 ui " + dump + "\n1 screenshot " + shot + "\n");

    const Exit run = RunGame(folder, "--headless --script " + (folder / "steps.txt").string());
    ASSERT_EQ(run.code, 0) << run.errors;

    auto json = platform::ParseJson(platform::ReadWholeFile(dump).ValueOr(""));
    ASSERT_TRUE(json) << json.Error();
    EXPECT_EQ(json.Value()["canvas"], platform::Json::parse("[720,1280]"));
    // The dump carries the time of its own step, not that of the screenshot at 1 second.
    EXPECT_EQ(json.Value()["seconds"], 0.5);
    EXPECT_GT(json.Value()["elements"].size(), 3u) << "the title and the HUD under it";
    for (const platform::Json& e : json.Value()["elements"]) {
        EXPECT_TRUE(e["path"].get<std::string>().starts_with("Canvas/")) << e["path"];
        EXPECT_EQ(e["rect"].size(), 4u);
    }
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    SDL_FreeSurface(picture);
}

// The JSON line of a headless run.
platform::Json RunLine(const testsupport::TestFolder& folder, const std::string& arguments) {
    // The reverse of RunGame: standard output is kept, as it carries the result, and the error
    // output is dropped.
    const std::filesystem::path out = folder / "line.json";
    const std::string command =
        std::string(IDLETHROW_EXE) + " " + arguments + " >" + out.string() + " 2>/dev/null";
    // A fatal assertion cannot be used in a function that returns a value, so failures are
    // recorded and the caller gets an empty object if the line does not parse.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    auto json = platform::ParseJson(platform::ReadWholeFile(out).ValueOr(""));
    EXPECT_TRUE(json) << json.Error();
    return json ? json.Value() : platform::Json::object();
}

TEST(ScriptRunTest, PauseAndResumeStepsStopTheFightWhileTheAppIsAway) {
    testsupport::TestFolder folder;
    WriteScript(folder / "away.txt", "20 pause\n50 resume\n");
    // Both runs share the seed, the length and the tap rate, so the script is their only
    // difference. It pauses from 20 to 50 seconds, 30 of the 60.
    const std::string run = "--headless --seconds 60 --taps-per-second 5 --seed 3";
    const platform::Json plain = RunLine(folder, run);
    const platform::Json away = RunLine(folder, run + " --script " + (folder / "away.txt").string());
    // Kills are compared only if both runs got into the game.
    ASSERT_TRUE(plain["entered"].get<bool>() && away["entered"].get<bool>());
    EXPECT_LT(away["kills"].get<int64_t>(), plain["kills"].get<int64_t>()) << "half the fight was away";
    EXPECT_GT(away["kills"].get<int64_t>(), 0);
}

TEST(ScriptRunTest, AMalformedScriptStopsTheStartWithItsLineNumber) {
    testsupport::TestFolder folder;
    const std::filesystem::path dump = folder / "never.json";
    WriteScript(folder / "steps.txt", "0 ui " + dump.string() + "\n2 tap 100\n");

    // Both modes must refuse the script in the same way. They can share the folder because neither
    // run may leave a dump or a data folder behind.
    for (const char* mode : {"--headless", "--screenshot x.png"}) {
        const Exit run = RunGame(folder, std::string(mode) + " --script " + (folder / "steps.txt").string());
        EXPECT_EQ(run.code, 2) << mode;
        EXPECT_NE(run.errors.find("steps.txt line 2: expected <seconds> tap <x> <y>"), std::string::npos)
            << run.errors;
        EXPECT_FALSE(std::filesystem::exists(dump)) << "nothing ran";
        EXPECT_FALSE(std::filesystem::exists(folder / "data")) << "the game was not made";
    }
}

}  // namespace
