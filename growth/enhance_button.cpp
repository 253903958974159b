#include "growth/enhance_button.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/time.h"
#include "growth/enhance_system.h"

void EnhanceButton::Bind(engine::Button* button, std::string type) {
    myButton = button;
    enhanceType = std::move(type);
    myButton->onClick.AddListener([this] {
        OnPointerDown();
        heldByPointer_ = engine::Input::GetPointer();
        releaseAfterUpgrade_ = !heldByPointer_;
    });
}

void EnhanceButton::OnPointerDown() {
    Interval = kStartInterval;
    isDown = true;
    releaseAfterUpgrade_ = false;
}

void EnhanceButton::OnPointerUp() {
    Interval = kStartInterval;
    isDown = false;
    releaseAfterUpgrade_ = false;
    heldByPointer_ = false;
}

void EnhanceButton::Update() {
    if (myButton == nullptr || !myButton->interactable) return;
    if (time > 0) {
        time -= engine::Time::deltaTime();
        return;
    }
    if (heldByPointer_ && !engine::Input::GetPointer()) OnPointerUp();
    // Not held: the timer stays run out, so the next press acts on the next frame.
    if (!isDown) return;
    if (EnhanceSystem* system = EnhanceSystem::Instance()) system->Btn_Enhance(enhanceType);
    Interval = std::clamp(Interval * kIntervalFactor, kMinInterval, kStartInterval);
    time = Interval;
    if (releaseAfterUpgrade_) OnPointerUp();
}
