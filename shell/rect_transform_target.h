#pragma once
// Decoration: a marker that pulses in size, from 1 to 1.25 and back every half second.

#include "engine/component.h"

class RectTransformTarget : public engine::Component {
  public:
    static constexpr float kPulse = 0.25f;  // how far the scale rises above 1

  protected:
    void Update() override;
};
