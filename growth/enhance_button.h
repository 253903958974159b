#pragma once
// A stat upgrade row's button: hold-to-repeat on its upgrade kind.

#include <string>

#include "engine/ui/button.h"
#include "shell/hold_repeat_button.h"

class EnhanceButton : public HoldRepeatButton {
  public:
    // Listens to taps on the row's button.
    void Bind(engine::Button* button, std::string type);

    std::string enhanceType;
};
