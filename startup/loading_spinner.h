#pragma once
// Turns the title's animated loading image while it is shown. It keeps turning while combat is paused
// (the title pauses it), so it runs on unscaled time.

#include "engine/component.h"

class LoadingSpinner : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 180;

    float angle = 0;  // degrees, clockwise on screen

    void Update() override;
};
