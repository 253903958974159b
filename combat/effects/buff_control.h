#pragma once
// Counts the running potion buffs down in 0.1-second ticks while combat runs (or the world boss
// fight is on) and keeps their widgets' fill, seconds text and visibility up to date.

#include <string>
#include <vector>

#include "combat/effects/buff_ui.h"
#include "engine/component.h"
#include "engine/singleton.h"

class BuffControl : public engine::Component, public engine::Singleton<BuffControl> {
  public:
    static constexpr float kTickSeconds = 0.1f;

    // The widgets of buff 0, 1 and 2; all the widgets of one buff together take one tick off it.
    std::vector<BuffUI> RedPotion;
    std::vector<BuffUI> GreenPotion;
    std::vector<BuffUI> YellowPotion;
    // Seconds to the next tick; a frame's overshoot carries into the next tick.
    float time = kTickSeconds;

    // The widget text of seconds left: rounded whole seconds, empty below half a second.
    static std::string RemainTimeText(float seconds);
    // Seconds left over full length, 0 when the length is not positive.
    static float FillAmount(float seconds, float length);

  protected:
    void Update() override;

  private:
    bool BuffsStandStill() const;
    // One tick of every buff with widgets; true while one of them still runs.
    bool Tick();
};
