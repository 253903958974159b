/*
 * Stores the row's type and binds an action that reads enhanceType at each call, so later changes
 * to it count.
 */
#include "growth/enhance_button.h"

void EnhanceButton::Bind(engine::Button* button, std::string type,
                         std::function<void(std::string_view)> enhance) {
    enhanceType = std::move(type);
    BindAction(button, [this, enhance = std::move(enhance)] { enhance(enhanceType); });
}
