#include "social/achievement_button.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/time.h"
#include "social/ach_receiver.h"

void AchievementButton::Bind(engine::Button* button, AchReceiver* row) {
    myButton = button;
    receiver = row;
    myButton->onClick.AddListener([this] {
        OnPointerDown();
        heldByPointer_ = engine::Input::GetPointer();
        releaseAfterClaim_ = !heldByPointer_;
    });
}

void AchievementButton::OnPointerDown() {
    Interval = kStartInterval;
    isDown = true;
    releaseAfterClaim_ = false;
}

void AchievementButton::OnPointerUp() {
    Interval = kStartInterval;
    isDown = false;
    releaseAfterClaim_ = false;
    heldByPointer_ = false;
}

void AchievementButton::Update() {
    if (myButton == nullptr || !myButton->interactable) return;
    if (time > 0) {
        time -= engine::Time::deltaTime();
        return;
    }
    if (heldByPointer_ && !engine::Input::GetPointer()) OnPointerUp();
    if (!isDown) return;
    receiver->GetDia();
    Interval = std::clamp(Interval * kIntervalFactor, kMinInterval, kStartInterval);
    time = Interval;
    if (releaseAfterClaim_) OnPointerUp();
}
