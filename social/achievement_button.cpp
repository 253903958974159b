/*
 * Hands the row's button and its claim action over to BindAction unchanged.
 */
#include "social/achievement_button.h"

void AchievementButton::Bind(engine::Button* button, std::function<void()> claim) {
    BindAction(button, std::move(claim));
}
