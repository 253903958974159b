#include "shell/game_exit_box.h"

#include <string_view>

#include "engine/scene.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kQuestionKey = "UI_ETC_016";
constexpr std::string_view kConfirmKey = "UI_DEFAULT_112";
constexpr std::string_view kCancelKey = "UI_DEFAULT_111";

// Layout on the 720 x 1280 canvas, in the box's coordinates like the message box.
constexpr UiBuilder::Box kBox{{0, 0}, {520, 300}};
constexpr UiBuilder::Box kTitle{{0, 70}, {480, 80}};
constexpr UiBuilder::Box kOk{{110, -70}, {200, 72}};
constexpr UiBuilder::Box kCancel{{-110, -70}, {200, 72}};
constexpr int kTitleFontSize = 32;
constexpr int kButtonFontSize = 26;
constexpr const char* kOkSprite = "Btn_GameExit_OK";
constexpr const char* kCancelSprite = "Btn_GameExit_NO";

}  // namespace

GameExitBox* GameExitBox::Create(engine::GameObject* parent, ReActUI* hud) {
    engine::GameObject* root = UiBuilder::Panel(parent, "Sort_GameExit", kBox)->gameObject();
    // Hidden before the component joins, so its texts are written when it first shows.
    root->SetActive(false);
    auto* box = root->AddComponent<GameExitBox>();
    box->title = UiBuilder::Label(root, "Text_GameExit", kTitle, kTitleFontSize);
    const UiBuilder::LabelledButton ok =
        UiBuilder::Button(root, "Btn_GameExit_OK", kOk, kButtonFontSize, kOkSprite);
    box->ok = ok.button;
    box->okLabel = ok.label;
    box->ok->onClick.AddListener([hud] { hud->OnTouch_GameExit_OK(); });
    const UiBuilder::LabelledButton cancel =
        UiBuilder::Button(root, "Btn_GameExit_NO", kCancel, kButtonFontSize, kCancelSprite);
    box->cancel = cancel.button;
    box->cancelLabel = cancel.label;
    box->cancel->onClick.AddListener([hud] { hud->OnTouch_GameExit_NO(); });
    return box;
}

void GameExitBox::OnEnable() {
    title->text = Localization::GetText(kQuestionKey);
    okLabel->text = Localization::GetText(kConfirmKey);
    cancelLabel->text = Localization::GetText(kCancelKey);
}
