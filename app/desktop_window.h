#pragma once
// The desktop front end: a resizable portrait window that shows the game and feeds it wall-clock
// frames, mouse and touch taps, and the back key (Esc).

#include "app/game_world.h"

class DesktopWindow {
public:
    explicit DesktopWindow(GameWorld& world) : world_(world) {}

    // Runs until the window is closed; gives the process exit code.
    int Run();

private:
    GameWorld& world_;
};
