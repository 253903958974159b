/*
 * Turns the argument list into one settings record, or into a reason for refusing it, and holds
 * the help text. Values are layered: the struct's defaults, then two environment variables, then
 * the options from left to right, so a later source replaces an earlier one. The loop stops at the
 * first option that is unknown or has a bad value; rules between options are checked after it,
 * once the final mode is known. Nothing is run or opened here, so the caller acts on the mode,
 * Help and Version included.
 */
#include "app/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Accepts text only if the whole of it is one finite number of zero or more; `out` keeps its old
// value on failure. The copy is needed because strtod reads up to a terminating null, which a
// string_view does not promise.
bool ParseNumber(std::string_view text, double& out) {
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    // "2.5" passes; "2.5s" leaves end on the s and fails, "1e999" sets errno, and "inf" or "nan"
    // fails isfinite. Empty text needs its own test, because strtod then stops at the terminator
    // just as it does after a good number.
    if (copy.empty() || *end != '\0' || errno != 0 || !std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

}  // namespace

const char* CommandLineHelp() {
    return "usage: idlethrow [options]\n"
           "  (no options)            play in a window, with the local server in-process\n"
           "  --headless              play without a window as fast as possible, then print one JSON line\n"
           "  --screenshot FILE       run headless, then write the last frame as a PNG\n"
           "  --seconds N             simulated seconds for --headless and --screenshot\n"
           "  --taps-per-second K     headless taps, spread evenly\n"
           "  --seed S                seed of the game's random source (default 1)\n"
           "  --auto-upgrade          headless: buy the cheapest affordable stat level each second\n"
           "  --script FILE           headless and screenshot: run the file's timed steps (below)\n"
           "  --server URL            game server base URL (default: the local server in-process)\n"
           "  --data-dir DIR          folder for preferences and device files\n"
           "  --table-viewer          the developer table viewer instead of the game (window or --screenshot)\n"
           "  --help, --version\n"
           "\n"
           "Script steps, one a line (a # at the start of a line or after a space begins a comment):\n"
           "  <seconds> tap <x> <y>              tap at a canvas point\n"
           "  <seconds> hold <x> <y> <duration>  hold the pointer there for <duration> seconds\n"
           "  <seconds> key back                 the back key\n"
           "  <seconds> pause, <seconds> resume  the app leaves the foreground, and comes back\n"
           "  <seconds> screenshot <file.png>    write the frame as a PNG\n"
           "  <seconds> ui <file.json>           write the UI dump: every control and text on screen\n"
           "A step runs in the first frame whose simulated time reaches <seconds>; steps run in file order.\n"
           "Canvas coordinates: 720 x 1280, origin bottom left, y up. The run lasts --seconds, or up to\n"
           "the last step when that is later. A malformed line stops the start with its line number.\n"
           "UI dump: {\"canvas\":[720,1280],\"seconds\":S,\"elements\":[{\"path\",\"kind\",\"rect\":[x,y,w,h],\n"
           "  \"text\",\"interactable\",\"topmost\",\"fits\"}, ...]} in drawing order; topmost: a tap at the\n"
           "  rect's centre reaches it; fits: its text stays inside its label's box.\n";
}

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    CommandLine line;
    if (const char* server = std::getenv("IDLETHROW_SERVER")) line.serverUrl = server;
    if (const char* dir = std::getenv("IDLETHROW_DATA_DIR")) line.dataDir = dir;

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the following argument as this option's value and moves i past it, so the loop
        // does not read it as an option. Whatever stands there is taken, even when it begins with
        // dashes.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto number = [&](double& out) {
            std::string_view text;
            if (!value(text)) return false;
            if (!ParseNumber(text, out)) {
                error = std::string(arg) + ": not a non-negative number: " + std::string(text);
                return false;
            }
            return true;
        };
        std::string_view text;
        if (arg == "--help") {
            line.mode = CommandLine::Mode::Help;
        } else if (arg == "--version") {
            line.mode = CommandLine::Mode::Version;
        } else if (arg == "--headless") {
            line.mode = CommandLine::Mode::Headless;
        } else if (arg == "--screenshot") {
            if (!value(text)) return std::nullopt;
            // One field holds the mode, so the last mode option wins: --screenshot a.png
            // --headless runs headless, though screenshotFile stays set.
            line.mode = CommandLine::Mode::Screenshot;
            line.screenshotFile = text;
        } else if (arg == "--seconds") {
            if (!number(line.seconds)) return std::nullopt;
        } else if (arg == "--taps-per-second") {
            if (!number(line.tapsPerSecond)) return std::nullopt;
        } else if (arg == "--seed") {
            double seed = 0;
            if (!number(seed)) return std::nullopt;
            // The range is tested before the cast because converting a double too big for uint32_t
            // is undefined. A double holds each 32-bit whole number exactly, so 4294967295 passes
            // unchanged, while 4294967296 and 1.5 (floor 1) are refused.
            if (seed > 4294967295.0 || seed != std::floor(seed)) {
                error = "--seed: not a whole number up to 4294967295";
                return std::nullopt;
            }
            line.seed = static_cast<uint32_t>(seed);
        } else if (arg == "--auto-upgrade") {
            line.autoUpgrade = true;
        } else if (arg == "--script") {
            if (!value(text)) return std::nullopt;
            line.scriptFile = text;
        } else if (arg == "--table-viewer") {
            line.tableViewer = true;
        } else if (arg == "--server") {
            if (!value(text)) return std::nullopt;
            line.serverUrl = text;
        } else if (arg == "--data-dir") {
            if (!value(text)) return std::nullopt;
            line.dataDir = text;
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    // Window is also the mode when no mode option was given, so a lone --script ends here;
    // --script with --help passes.
    if (!line.scriptFile.empty() && line.mode == CommandLine::Mode::Window) {
        error = "--script needs --headless or --screenshot";
        return std::nullopt;
    }
    if (line.tableViewer && line.mode == CommandLine::Mode::Headless) {
        error = "--table-viewer runs in a window or with --screenshot";
        return std::nullopt;
    }
    return line;
}
