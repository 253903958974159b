#include "shell/clock_panels.h"

#include "shell/localization_update_component_text.h"
#include "state/ui_builder.h"

namespace {

constexpr UiBuilder::Box kAwayPanel{{0, 0}, {560, 400}};
constexpr UiBuilder::Box kAwayLabel{{0, 100}, {520, 60}};
constexpr UiBuilder::Box kRewardLabel{{0, 10}, {520, 60}};
constexpr UiBuilder::Box kOkButton{{0, -130}, {220, 80}};
constexpr UiBuilder::Box kTimePanel{{0, 0}, {560, 300}};
constexpr UiBuilder::Box kTimeCountdown{{0, 40}, {520, 60}};
constexpr UiBuilder::Box kCloseButton{{0, -90}, {220, 80}};
// The main screen's countdown, in the top right corner beside the stage counter.
constexpr UiBuilder::Box kHudCountdown{{255, 540}, {200, 36}};
constexpr int kFontSize = 26;
constexpr int kHudFontSize = 18;
constexpr const char* kOkKey = "UI_DEFAULT_112";

engine::Button* CloseButton(engine::GameObject* panel, const char* name, UiBuilder::Box box,
                            LocalizationUpdateComponentText& texts) {
    const UiBuilder::LabelledButton made = UiBuilder::Button(panel, name, box, kFontSize);
    texts.Bind(kOkKey, made.label);
    made.button->onClick.AddListener([panel] { panel->SetActive(false); });
    return made.button;
}

}  // namespace

ClockPanels ClockPanels::Create(engine::GameObject* popups, engine::GameObject* hud,
                                LocalizationUpdateComponentText& texts) {
    ClockPanels made;
    made.Group_LostTimePrice = UiBuilder::Panel(popups, "Group_LostTimePrice", kAwayPanel)->gameObject();
    made.Text_TimeWatch_Value =
        UiBuilder::Label(made.Group_LostTimePrice, "Text_TimeWatch_Value", kAwayLabel, kFontSize);
    made.Text_Reward = UiBuilder::Label(made.Group_LostTimePrice, "Text_Reward", kRewardLabel, kFontSize);
    made.closeButtons.push_back(CloseButton(made.Group_LostTimePrice, "Btn_LostTimeOk", kOkButton, texts));
    made.Group_LostTimePrice->SetActive(false);

    made.Group_TimeData = UiBuilder::Panel(popups, "Group_TimeData", kTimePanel)->gameObject();
    made.InitServerTimeRemain.push_back(
        UiBuilder::Label(made.Group_TimeData, "Text_TimeDataRemain", kTimeCountdown, kFontSize));
    made.closeButtons.push_back(CloseButton(made.Group_TimeData, "Btn_TimeDataClose", kCloseButton, texts));
    made.Group_TimeData->SetActive(false);

    engine::Text* countdown = UiBuilder::Outlined(UiBuilder::Label(hud, "Text_ResetRemain", kHudCountdown, kHudFontSize,
                                                                   engine::TextAlignment::MiddleRight));
    countdown->raycastTarget = false;
    made.InitServerTimeRemain.push_back(countdown);
    return made;
}
