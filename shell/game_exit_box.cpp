/*
 * Builds the exit question box from the layout values and fills its texts each time it is enabled.
 * Create leaves the box hidden and hands its buttons to the caller without attaching listeners.
 */
#include "shell/game_exit_box.h"

#include <string_view>

#include "engine/scene.h"
#include "shell/localization.h"
#include "shell/shell_layout.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kQuestionKey = "UI_ETC_016";
constexpr std::string_view kConfirmKey = "UI_DEFAULT_112";
constexpr std::string_view kCancelKey = "UI_DEFAULT_111";

constexpr const char* kOkSprite = "Btn_GameExit_OK";
constexpr const char* kCancelSprite = "Btn_GameExit_NO";

}  // namespace

GameExitBox* GameExitBox::Create(engine::GameObject* parent) {
    const ShellLayout::ExitBox& l = ShellLayout::Shipped().exitBox;
    engine::GameObject* root = UiBuilder::Panel(parent, "Sort_GameExit", l.Panel)->gameObject();
    // Hidden before the component joins, so its texts are written when it first shows.
    root->SetActive(false);
    auto* box = root->AddComponent<GameExitBox>();
    // OnEnable uses the title and both labels without a null check, so they must all be assigned
    // before the box is first shown.
    box->title = UiBuilder::Label(root, "Text_GameExit", l.Title, l.TitleFontSize);
    const UiBuilder::LabelledButton ok =
        UiBuilder::Button(root, "Btn_GameExit_OK", l.Ok, l.ButtonFontSize, kOkSprite);
    box->ok = ok.button;
    box->okLabel = ok.label;
    const UiBuilder::LabelledButton cancel =
        UiBuilder::Button(root, "Btn_GameExit_NO", l.Cancel, l.ButtonFontSize, kCancelSprite);
    box->cancel = cancel.button;
    box->cancelLabel = cancel.label;
    return box;
}

// Looking the texts up on every activation means a language change while the box is hidden appears
// the next time it opens.
void GameExitBox::OnEnable() {
    title->text = Localization::GetText(kQuestionKey);
    okLabel->text = Localization::GetText(kConfirmKey);
    cancelLabel->text = Localization::GetText(kCancelKey);
}
