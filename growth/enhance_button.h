#pragma once
// A stat upgrade row's button: hold-to-repeat on its upgrade kind.

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "shell/hold_repeat_button.h"

class EnhanceButton : public HoldRepeatButton {
  public:
    // Listens to taps on the row's button; each repeat hands the row's type text to `enhance`.
    void Bind(engine::Button* button, std::string type, std::function<void(std::string_view)> enhance);

    std::string enhanceType;
};
