#pragma once
// Builds the game's scene (every component the front ends share) and reports its state.

#include "app/command_line.h"
#include "engine/scene.h"
#include "platform/json.h"

class GameWorld {
public:
    explicit GameWorld(const CommandLine& line);

    engine::Scene& scene() { return scene_; }
    // Where a tap on the combat field lands, in canvas coordinates.
    engine::Vector2 fieldTapPoint() const;
    // The figures of the run for the headless JSON line.
    void Report(platform::Json& out) const;
    // Ends the run cleanly (the front ends call it before they quit).
    void Shutdown();

private:
    engine::Scene scene_;
};
