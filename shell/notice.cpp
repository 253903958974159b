#include "shell/notice.h"

#include "engine/scene.h"
#include "shell/localization.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kTitleKey = "UI_NOTICE_001";
constexpr std::string_view kCancelKey = "UI_DEFAULT_111";
constexpr std::string_view kConfirmKey = "UI_DEFAULT_112";

// Button places in the box's coordinates.
constexpr engine::Vector2 kYesAlone{0, -90};
constexpr engine::Vector2 kYesBesideCancel{110, -90};
constexpr engine::Vector2 kCancel{-110, -90};

// Layout on the 720 x 1280 canvas.
constexpr UiBuilder::Box kBox{{0, 0}, {560, 340}};
constexpr UiBuilder::Box kTitle{{0, 130}, {520, 56}};
constexpr UiBuilder::Box kMessage{{0, 30}, {520, 140}};
constexpr engine::Vector2 kButtonSize{200, 72};
constexpr int kTitleFontSize = 30;
constexpr int kMessageFontSize = 24;
constexpr int kButtonFontSize = 26;
// A framed box; the confirm stands out from the cancel.
constexpr const char* kBoxSprite = "Popup_Reward";
constexpr const char* kYesSprite = "Btn_GameExit_OK";
constexpr const char* kCancelSprite = "Btn_GameExit_NO";

}  // namespace

Notice* Notice::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("Notice", parent);
    auto* notice = root->AddComponent<Notice>();
    notice->Group_Notice = UiBuilder::Panel(root, "Group_Notice", kBox, kBoxSprite)->gameObject();
    notice->Btn_Top_Notice = UiBuilder::Label(notice->Group_Notice, "Btn_Top_Notice", kTitle, kTitleFontSize);
    notice->Btn_Notice_Text =
        UiBuilder::Label(notice->Group_Notice, "Btn_Notice_Text", kMessage, kMessageFontSize);
    const auto yes =
        UiBuilder::Button(notice->Group_Notice, "YES", {kYesAlone, kButtonSize}, kButtonFontSize, kYesSprite);
    notice->YES = yes.button;
    notice->Btn_Buy_Text = yes.label;
    const auto cancel =
        UiBuilder::Button(notice->Group_Notice, "CANCLE", {kCancel, kButtonSize}, kButtonFontSize, kCancelSprite);
    notice->CANCLE = cancel.button;
    notice->Btn_Cancle_Text = cancel.label;
    notice->Group_Notice->SetActive(false);
    return notice;
}

void Notice::Set(NoticeType type, std::string_view text) {
    Group_Notice->SetActive(true);
    const bool twoButtons = type == NoticeType::TwoButton;
    YES->gameObject()->SetActive(true);
    YES->transform().SetAnchoredPosition(twoButtons ? kYesBesideCancel : kYesAlone);
    CANCLE->gameObject()->SetActive(twoButtons);
    CANCLE->transform().SetAnchoredPosition(kCancel);
    ButtonListenersReset();
    Btn_Top_Notice->text = Localization::GetText(kTitleKey);
    Btn_Notice_Text->text = std::string(text);
    Btn_Cancle_Text->text = Localization::GetText(kCancelKey);
    Btn_Buy_Text->text = Localization::GetText(kConfirmKey);
}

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
