#pragma once
// The canvas's drawing layers, bottom to top. Each folder's build step puts its objects into the
// layer they belong to, so what must cover what follows from the layer and not from the order in
// which the folders are built.

#include "engine/game_object.h"

struct UiLayers {
    engine::GameObject* field = nullptr;     // the combat field: background, heroine, monsters, shots
    engine::GameObject* hud = nullptr;       // counters, gauges, potion and mode buttons, boss bar
    engine::GameObject* windows = nullptr;   // the menu windows
    engine::GameObject* menu = nullptr;      // the menu bar, over the windows it opens
    engine::GameObject* popups = nullptr;    // reward and away-reward popups, the video panel
    engine::GameObject* title = nullptr;     // the title screen of the start-up
    engine::GameObject* overlays = nullptr;  // recovery panel, network cover, talk box
    engine::GameObject* notices = nullptr;   // message boxes, the title notice, the exit box

    // Makes the eight layers under `canvas`, each spanning the whole canvas.
    static UiLayers Create(engine::GameObject* canvas);
};
