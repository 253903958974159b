#pragma once
// Hold-to-claim on an achievement row's button: held, it claims on the next frame, then after 0.175 s,
// 0.1225 s, ... and from then on every 0.05 s while the row stays claimable. A tap (a pointer not
// held, as the headless runner gives) claims once.

#include "engine/component.h"
#include "engine/ui/button.h"

class AchReceiver;

class AchievementButton : public engine::Component {
  public:
    static constexpr float kStartInterval = 0.25f;
    static constexpr float kMinInterval = 0.05f;
    static constexpr float kIntervalFactor = 0.7f;
    static constexpr float kStartTime = 0.05f;

    // Listens to taps on the row's button.
    void Bind(engine::Button* button, AchReceiver* row);

    void OnPointerDown();
    void OnPointerUp();

    float Interval = kStartInterval;
    bool isDown = false;
    engine::Button* myButton = nullptr;
    AchReceiver* receiver = nullptr;
    float time = kStartTime;

  protected:
    void Update() override;

  private:
    bool releaseAfterClaim_ = false;
    bool heldByPointer_ = false;
};
