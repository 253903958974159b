#pragma once
// The game's command line: which front end runs and with what settings.

#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    enum class Mode { Window, Headless, Screenshot, Help, Version };

    Mode mode = Mode::Window;
    double seconds = 0;        // simulated seconds (headless, screenshot)
    double tapsPerSecond = 0;  // headless taps, spread evenly over each second
    uint32_t seed = 1;
    bool autoUpgrade = false;
    bool tableViewer = false;    // the developer table viewer instead of the game (window, screenshot)
    std::string serverUrl;       // empty: the local server runs in-process
    std::string dataDir;         // preferences and device files
    std::string screenshotFile;
    std::string scriptFile;      // timed steps for the headless and screenshot modes
    // The calendar and the in-process server follow the simulated time instead of the wall clock; the
    // headless and screenshot modes always do, and tests that step a window's game set it.
    bool steppedClock = false;
};

// Parses argv; on a bad option gives nullopt and writes the reason to `error`.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);

const char* CommandLineHelp();
