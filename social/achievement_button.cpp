#include "social/achievement_button.h"

#include "social/ach_receiver.h"

void AchievementButton::Bind(engine::Button* button, AchReceiver* row) {
    receiver = row;
    BindAction(button, [this] { receiver->GetDia(); });
}
