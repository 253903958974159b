// idlethrow: the game's front ends (desktop window and headless runner).

#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/desktop_window.h"
#include "app/game_world.h"
#include "app/headless_runner.h"
#include "app/screenshot.h"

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
    auto world = GameWorld::Create(*line);
    if (!world) {
        std::fprintf(stderr, "idlethrow: %s\n", world.Error().c_str());
        return 1;
    }
    GameWorld::QuitOnSignals();
    switch (line->mode) {
        case CommandLine::Mode::Headless:
            std::puts(platform::DumpJson(HeadlessRunner(*world.Value(), *line).Run()).c_str());
            return 0;
        case CommandLine::Mode::Screenshot:
            HeadlessRunner(*world.Value(), *line).Run();
            return WriteScreenshot(world.Value()->scene(), line->screenshotFile) ? 0 : 1;
        default: return DesktopWindow(*world.Value()).Run();
    }
}
