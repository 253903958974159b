/*
 * Repeats a button's action at shrinking intervals while it is held. The click listener sets the
 * press state, and Update runs down the timer, notices the release and calls the action.
 */
#include "shell/hold_repeat_button.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/time.h"

void HoldRepeatButton::BindAction(engine::Button* button, std::function<void()> action) {
    myButton = button;
    action_ = std::move(action);
    myButton->onClick.AddListener([this] {
        // Must come before the two flags are set, since OnPointerDown clears releaseAfterAction_.
        OnPointerDown();
        heldByPointer_ = engine::Input::GetPointer();
        releaseAfterAction_ = !heldByPointer_;
    });
}

void HoldRepeatButton::OnPointerDown() {
    Interval = kStartInterval;
    isDown = true;
    releaseAfterAction_ = false;
}

void HoldRepeatButton::OnPointerUp() {
    Interval = kStartInterval;
    isDown = false;
    releaseAfterAction_ = false;
    heldByPointer_ = false;
}

void HoldRepeatButton::Update() {
    if (myButton == nullptr || !myButton->interactable) return;
    if (time > 0) {
        time -= engine::Time::deltaTime();
        // The frame that uses up the timer also returns here, so the action runs on the following
        // Update.
        return;
    }
    if (heldByPointer_ && !engine::Input::GetPointer()) OnPointerUp();
    // Not held: the timer stays run out, so the next press acts on the next frame.
    if (!isDown) return;
    if (action_) action_();
    // The shortened interval applies to the wait that follows: 0.25 * 0.7 = 0.175 after the first
    // action.
    Interval = std::clamp(Interval * kIntervalFactor, kMinInterval, kStartInterval);
    time = Interval;
    if (releaseAfterAction_) OnPointerUp();
}
