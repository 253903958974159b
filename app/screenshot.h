#pragma once
// Renders the scene's current frame through SDL's software renderer into a PNG, with no display.

#include <string>

#include "engine/scene.h"

// Writes the canvas-sized frame; false (with the reason logged) when it cannot.
bool WriteScreenshot(const engine::Scene& scene, const std::string& file);
