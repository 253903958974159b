#pragma once
// Hold-to-repeat on a button: held, its action runs on the next frame, then after 0.175 s, 0.1225 s,
// ... and from then on every 0.05 s, until released or the button turns non-interactable. A tap (a
// pointer not held, as the headless runner gives) counts as a press released right after one action.

#include <functional>

#include "engine/component.h"
#include "engine/ui/button.h"

class HoldRepeatButton : public engine::Component {
  public:
    static constexpr float kStartInterval = 0.25f;
    static constexpr float kMinInterval = 0.05f;
    static constexpr float kIntervalFactor = 0.7f;
    static constexpr float kStartTime = 0.05f;

    // Listens to taps on the button; `action` is what one repeat does.
    void BindAction(engine::Button* button, std::function<void()> action);

    void OnPointerDown();
    void OnPointerUp();

    float Interval = kStartInterval;
    bool isDown = false;
    engine::Button* myButton = nullptr;
    float time = kStartTime;

  protected:
    void Update() override;

  private:
    std::function<void()> action_;
    bool releaseAfterAction_ = false;
    bool heldByPointer_ = false;  // pressed by a held pointer: released when the pointer is
};
