/*
 * Builds the clock's two popup panels and the main screen's countdown, and returns pointers to the
 * parts that change later. Both panels are filled first and then hidden, so something else has to
 * activate them. The scene objects hang under the parents passed in; the returned struct holds
 * plain pointers and frees nothing.
 */
#include "shell/clock_panels.h"

#include "shell/localization_update_component_text.h"
#include "shell/shell_layout.h"
#include "state/ui_builder.h"

namespace {

constexpr const char* kOkKey = "UI_DEFAULT_112";

// The click handler captures the panel pointer by value, as it runs long after this function has
// returned. Closing only deactivates the panel, so it can be shown again.
engine::Button* CloseButton(engine::GameObject* panel, const char* name, UiBuilder::Box box,
                            LocalizationUpdateComponentText& texts) {
    const UiBuilder::LabelledButton made = UiBuilder::Button(panel, name, box, ShellLayout::Shipped().clock.FontSize);
    texts.Bind(kOkKey, made.label);
    made.button->onClick.AddListener([panel] { panel->SetActive(false); });
    return made.button;
}

}  // namespace

ClockPanels ClockPanels::Create(engine::GameObject* popups, engine::GameObject* hud,
                                LocalizationUpdateComponentText& texts) {
    ClockPanels made;
    const ShellLayout::Clock& l = ShellLayout::Shipped().clock;
    made.Group_LostTimePrice = UiBuilder::Panel(popups, "Group_LostTimePrice", l.AwayPanel)->gameObject();
    made.Text_TimeWatch_Value =
        UiBuilder::Label(made.Group_LostTimePrice, "Text_TimeWatch_Value", l.AwayLabel, l.FontSize);
    made.Text_Reward = UiBuilder::Label(made.Group_LostTimePrice, "Text_Reward", l.RewardLabel, l.FontSize);
    made.closeButtons.push_back(CloseButton(made.Group_LostTimePrice, "Btn_LostTimeOk", l.OkButton, texts));
    made.Group_LostTimePrice->SetActive(false);

    // This panel's countdown and the main screen's go into the same list, so a writer that walks
    // the list updates both.
    made.Group_TimeData = UiBuilder::Panel(popups, "Group_TimeData", l.TimePanel)->gameObject();
    made.InitServerTimeRemain.push_back(
        UiBuilder::Label(made.Group_TimeData, "Text_TimeDataRemain", l.TimeCountdown, l.FontSize));
    made.closeButtons.push_back(CloseButton(made.Group_TimeData, "Btn_TimeDataClose", l.CloseButton, texts));
    made.Group_TimeData->SetActive(false);

    // The main screen's countdown, in the top right corner beside the stage counter.
    engine::Text* countdown = UiBuilder::Outlined(UiBuilder::Label(hud, "Text_ResetRemain", l.HudCountdown, l.HudFontSize,
                                                                   engine::TextAlignment::MiddleRight));
    // The label is only for display, so it is kept out of pointer hits.
    countdown->SetRaycastTarget(false);
    made.InitServerTimeRemain.push_back(countdown);
    return made;
}
