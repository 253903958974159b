#pragma once
// An achievement row's claim button: hold-to-repeat claims while the row stays claimable.

#include "engine/ui/button.h"
#include "shell/hold_repeat_button.h"

class AchReceiver;

class AchievementButton : public HoldRepeatButton {
  public:
    // Listens to taps on the row's button.
    void Bind(engine::Button* button, AchReceiver* row);

    AchReceiver* receiver = nullptr;
};
