#include "growth/enhance_button.h"

#include "growth/enhance_system.h"

void EnhanceButton::Bind(engine::Button* button, std::string type) {
    enhanceType = std::move(type);
    BindAction(button, [this] { EnhanceSystem::Required().Btn_Enhance(enhanceType); });
}
