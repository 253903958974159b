#pragma once
// An achievement row's claim button: hold-to-repeat claims while the row stays claimable.

#include <functional>

#include "engine/ui/button.h"
#include "shell/hold_repeat_button.h"

class AchievementButton : public HoldRepeatButton {
  public:
    // Listens to taps on the row's button; `claim` is one claim of the row.
    void Bind(engine::Button* button, std::function<void()> claim);
};
