#pragma once
// Decoration: makes the object's sprite blink for a while after startBlinking is set, then leaves
// it visible.

#include "engine/component.h"

class Blink : public engine::Component {
  public:
    static constexpr float kMiniDuration = 0.1f;
    static constexpr float kTotalDuration = 1.0f;

    float spriteBlinkingTimer = 0;
    float spriteBlinkingMiniDuration = kMiniDuration;  // seconds between two visibility flips
    float spriteBlinkingTotalTimer = 0;
    float spriteBlinkingTotalDuration = kTotalDuration;  // seconds the blink lasts
    bool startBlinking = false;

  protected:
    void Update() override;
};
