#pragma once
// One button of the world boss's counter: it pops up, and a touch hides it with a burst.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/ui/button.h"

class TouchBtnReceiver : public engine::Component {
  public:
    engine::GameObject* pivot = nullptr;
    engine::Button* Btn_Touch = nullptr;
    engine::ParticleSystem* psTouch = nullptr;

    // Shows and enables the button.
    void ResetReceiver();
    // The button's tap: hides it and plays the burst.
    void TouchSuccess();
    void TouchFail();
    void TouchTimeOver();
    // A shown button is one not yet touched.
    bool isShown() const { return pivot != nullptr && pivot->activeSelf(); }
};
