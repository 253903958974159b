// idlethrow: the game's front ends (desktop window and headless runner), and the table viewer.

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/desktop_window.h"
#include "app/game_world.h"
#include "app/headless_runner.h"
#include "app/script.h"
#include "app/screenshot.h"
#include "app/table_viewer.h"

// Exit codes: 2 for a bad command line or script, 1 when the game or viewer cannot be built or a
// run's output cannot be written, 0 on success. In window mode the window's own result is
// returned.
int main(int argc, char** argv) {
    std::string error;
    auto line = ParseCommandLine(argc, argv, error);
    if (!line) {
        std::fprintf(stderr, "idlethrow: %s (see --help)\n", error.c_str());
        return 2;
    }
    switch (line->mode) {
        case CommandLine::Mode::Help:
            std::fputs(CommandLineHelp(), stdout);
            return 0;
        case CommandLine::Mode::Version:
            std::printf("idlethrow %s\n", IDLETHROW_VERSION);
            return 0;
        default: break;
    }
    // Loaded before anything is built, so a bad script ends the run without a game or data folder
    // being made.
    std::vector<ScriptStep> script;
    if (!line->scriptFile.empty()) {
        auto loaded = LoadScript(line->scriptFile);
        if (!loaded) {
            std::fprintf(stderr, "idlethrow: %s\n", loaded.Error().c_str());
            return 2;
        }
        script = std::move(loaded.Value());
    }
    if (line->tableViewer) {
        auto viewer = TableViewer::Create(*line);
        if (!viewer) {
            std::fprintf(stderr, "idlethrow: %s\n", viewer.Error().c_str());
            return 1;
        }
        if (line->mode == CommandLine::Mode::Screenshot) {
            const bool played = viewer.Value()->Run(line->seconds, std::move(script));
            // WriteScreenshot stands before the && so that the picture is still written when the
            // script run reported a failure.
            return WriteScreenshot(viewer.Value()->scene(), line->screenshotFile) && played ? 0 : 1;
        }
        return DesktopWindow({viewer.Value()->scene(), [] { return false; }, [] {}}).Run();
    }
    auto world = GameWorld::Create(*line);
    if (!world) {
        std::fprintf(stderr, "idlethrow: %s\n", world.Error().c_str());
        // A player who started the window has no terminal to read it in.
        if (line->mode == CommandLine::Mode::Window) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "idlethrow", world.Error().c_str(), nullptr);
        }
        return 1;
    }
    GameWorld::QuitOnSignals();
    if (line->mode == CommandLine::Mode::Window) return DesktopWindow(*world.Value()).Run();
    // The runner keeps references to the world and the command line, so both must outlive it;
    // being declared later, it is destroyed first.
    HeadlessRunner runner(*world.Value(), *line, std::move(script));
    const platform::Json report = runner.Run();
    bool written = runner.scriptFailures() == 0;
    if (line->mode == CommandLine::Mode::Headless) {
        std::puts(platform::DumpJson(report).c_str());
    } else {
        // Here too the write comes first, since a script failure would otherwise short-circuit it
        // away. Run has already shut the game down, but its scene lives on in the world.
        written = WriteScreenshot(world.Value()->scene(), line->screenshotFile) && written;
    }
    return written ? 0 : 1;
}
