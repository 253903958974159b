/*
 * Builds a hidden message box once and reuses it for one message after another. Set shows it,
 * picks the layout with one or two buttons, drops the previous caller's actions and fills in the
 * texts; a caller then adds its own confirm action to YES. Closing goes through Hide, which
 * deactivates only the box's panel, so the component's own object stays active.
 */
#include "shell/notice.h"

#include "engine/scene.h"
#include "shell/localization.h"
#include "shell/shell_layout.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kTitleKey = "UI_NOTICE_001";
constexpr std::string_view kCancelKey = "UI_DEFAULT_111";
constexpr std::string_view kConfirmKey = "UI_DEFAULT_112";

// A framed box; the confirm stands out from the cancel.
constexpr const char* kBoxSprite = "Popup_Reward";
constexpr const char* kYesSprite = "Btn_GameExit_OK";
constexpr const char* kCancelSprite = "Btn_GameExit_NO";

}  // namespace

Notice* Notice::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("Notice", parent);
    auto* notice = root->AddComponent<Notice>();
    const ShellLayout::Message& l = ShellLayout::Shipped().message;
    notice->Group_Notice = UiBuilder::Panel(root, "Group_Notice", l.Panel, kBoxSprite)->gameObject();
    notice->Btn_Top_Notice = UiBuilder::Label(notice->Group_Notice, "Btn_Top_Notice", l.Title, l.TitleFontSize);
    notice->Btn_Notice_Text =
        UiBuilder::Label(notice->Group_Notice, "Btn_Notice_Text", l.Message, l.MessageFontSize);
    const auto yes =
        UiBuilder::Button(notice->Group_Notice, "YES", {l.YesAlone, l.ButtonSize}, l.ButtonFontSize, kYesSprite);
    notice->YES = yes.button;
    notice->Btn_Buy_Text = yes.label;
    const auto cancel =
        UiBuilder::Button(notice->Group_Notice, "CANCLE", {l.Cancel, l.ButtonSize}, l.ButtonFontSize, kCancelSprite);
    notice->CANCLE = cancel.button;
    notice->Btn_Cancle_Text = cancel.label;
    notice->Group_Notice->SetActive(false);
    return notice;
}

void Notice::Set(NoticeType type, std::string_view text) {
    Group_Notice->SetActive(true);
    const bool twoButtons = type == NoticeType::TwoButton;
    YES->gameObject()->SetActive(true);
    const ShellLayout::Message& l = ShellLayout::Shipped().message;
    YES->transform().SetAnchoredPosition(twoButtons ? l.YesBesideCancel : l.YesAlone);
    CANCLE->gameObject()->SetActive(twoButtons);
    CANCLE->transform().SetAnchoredPosition(l.Cancel);
    // Needed on each opening, or a confirm left over from an earlier message, such as a purchase,
    // would run again with this one.
    ButtonListenersReset();
    // The fixed texts are looked up at each opening and are not bound to the language refresher,
    // so a changed language shows from the next Set on.
    Btn_Top_Notice->text = Localization::GetText(kTitleKey);
    Btn_Notice_Text->text = std::string(text);
    Btn_Cancle_Text->text = Localization::GetText(kCancelKey);
    Btn_Buy_Text->text = Localization::GetText(kConfirmKey);
}

// After this both buttons do nothing but close the box, so a caller's action has to be added
// again.
void Notice::ButtonListenersReset() {
    YES->onClick.RemoveAllListeners();
    CANCLE->onClick.RemoveAllListeners();
    YES->onClick.AddListener([this] { Hide(); });
    CANCLE->onClick.AddListener([this] { Hide(); });
}

void Notice::Notice_Yes() {
    Btn_Notice_Text->text.clear();
    Hide();
}

void Notice::Hide() {
    Group_Notice->SetActive(false);
}
