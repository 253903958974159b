/*
 * Checks how ParseCommandLine turns an argument list into a CommandLine, and how it reports a list
 * it refuses. Parse puts a program name in front of the options, so the tests write down the
 * options alone. Accepted lines are compared field by field. A refused line must give no value and
 * leave a text in the error string that contains the expected reason.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::optional<CommandLine> Parse(std::vector<const char*> args, std::string& error) {
    // Takes the place of argv[0], which holds the program name in a real argument list. The vector
    // is a by-value copy, so the caller's list stays without it.
    args.insert(args.begin(), "idlethrow");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLineTest, HeadlessRunWithEveryOption) {
    std::string error;
    auto line = Parse({"--headless", "--seconds", "3600", "--taps-per-second", "5", "--seed", "7",
                       "--auto-upgrade", "--server", "http://127.0.0.1:9/", "--data-dir", "/tmp/d", "--script", "/tmp/s.txt"},
                      error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->mode, CommandLine::Mode::Headless);
    EXPECT_EQ(line->seconds, 3600);
    EXPECT_EQ(line->tapsPerSecond, 5);
    EXPECT_EQ(line->seed, 7u);
    EXPECT_TRUE(line->autoUpgrade);
    EXPECT_EQ(line->serverUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(line->dataDir, "/tmp/d");
    EXPECT_EQ(line->scriptFile, "/tmp/s.txt");
}

TEST(CommandLineTest, TheTableViewerRunsInTheWindowOrTheScreenshotMode) {
    std::string error;
    auto window = Parse({"--table-viewer"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->tableViewer);
    EXPECT_EQ(window->mode, CommandLine::Mode::Window);
    auto picture = Parse({"--table-viewer", "--screenshot", "v.png", "--seconds", "2"}, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_TRUE(picture->tableViewer);
    EXPECT_EQ(picture->mode, CommandLine::Mode::Screenshot);
    EXPECT_FALSE(Parse({"--headless"}, error)->tableViewer);
}

TEST(CommandLineTest, BadOptionsAreRefusedWithTheirReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // The seed 4294967296 is 2^32, one more than 32 unsigned bits can hold, so it must be refused
    // rather than wrap to 0.
    const Case cases[] = {
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "ten"}, "not a non-negative number"},
        {{"--seconds", "-1"}, "not a non-negative number"},
        {{"--seconds", "inf"}, "not a non-negative number"},
        {{"--seed", "1.5"}, "whole number"},
        {{"--seed", "4294967296"}, "whole number"},
        {{"--screenshot"}, "needs a value"},
        {{"--fly"}, "unknown option --fly"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--script", "s.txt"}, "--script needs --headless or --screenshot"},
        {{"--table-viewer", "--headless"}, "--table-viewer runs in a window or with --screenshot"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by the case before cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
