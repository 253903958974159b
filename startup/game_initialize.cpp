#include "startup/game_initialize.h"

#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "server/net_const.h"
#include "shell/ui_builder.h"
#include "startup/db_connect_black.h"

namespace {

constexpr const char* kReviewAnswer = "true";
constexpr float kDissolveFull = 1;

// The title notice on the 720 x 1280 canvas.
constexpr UiBuilder::Box kNoticeBox{{0, 0}, {600, 420}};
constexpr UiBuilder::Box kNoticeText{{0, 60}, {560, 220}};
constexpr UiBuilder::Box kConfirmButton{{130, -140}, {220, 80}};
constexpr UiBuilder::Box kExitButton{{-130, -140}, {220, 80}};
constexpr UiBuilder::Box kUpdateHint{{0, -520}, {400, 60}};
constexpr int kTextFontSize = 26;
constexpr int kButtonFontSize = 26;

}  // namespace

GameInitialize* GameInitialize::Create(engine::GameObject* parent) {
    engine::Scene* scene = parent->scene();
    engine::GameObject* root = scene->CreateObject("GameInitialize", parent);
    auto* init = root->AddComponent<GameInitialize>();
    init->FirstLoginScreen =
        UiBuilder::Panel(root, "FirstLoginScreen", {{0, 0}, UiBuilder::kCanvasSize})->gameObject();
    init->STATE_PASS_UdateReqire =
        UiBuilder::Label(root, "STATE_PASS_UdateReqire", kUpdateHint, kTextFontSize)->gameObject();
    init->STATE_PASS_UdateReqire->SetActive(false);
    init->Spt_SwipeImage =
        scene->CreateObject("Spt_SwipeImage", root)->AddComponent<engine::DissolveEffect>();

    init->_Notice = UiBuilder::Panel(root, "_Notice", kNoticeBox)->gameObject();
    init->Notice_text = UiBuilder::Label(init->_Notice, "Notice_text", kNoticeText, kTextFontSize);
    const auto confirm =
        UiBuilder::Button(init->_Notice, "Notice_button_confirm", kConfirmButton, kButtonFontSize);
    init->Notice_button_confirm = confirm.button;
    init->Notice_button_confirm_text = confirm.label;
    const auto exit = UiBuilder::Button(init->_Notice, "Notice_button_exit", kExitButton, kButtonFontSize);
    init->Notice_button_exit = exit.button;
    init->Notice_button_exit_text = exit.label;
    init->_Notice->SetActive(false);
    return init;
}

void GameInitialize::Awake() {
    serverType = NetConst::settings.server_type;
    ServerGateway::SetCurrent(this);
}

void GameInitialize::OnDestroy() {
    if (ServerGateway::Current() == this) ServerGateway::SetCurrent(nullptr);
}

void GameInitialize::SetNotice(std::string text, std::string confirmText, Action confirm,
                               std::string exitText, Action exit) {
    _Notice->SetActive(true);
    Notice_text->text = std::move(text);
    Notice_button_confirm->onClick.RemoveAllListeners();
    Notice_button_confirm_text->text = std::move(confirmText);
    if (confirm) Notice_button_confirm->onClick.AddListener(std::move(confirm));
    Notice_button_exit_text->text = std::move(exitText);
    Notice_button_exit->onClick.RemoveAllListeners();
    if (exit) Notice_button_exit->onClick.AddListener(std::move(exit));
    if (DBConnectBlack* cover = DBConnectBlack::I()) cover->Black_Show(false);
}

void GameInitialize::Action_NoticeClose() {
    _Notice->SetActive(false);
}

void GameInitialize::Action_ApplicationQuit() {
    quitRequested_ = true;
    if (quitApplication) quitApplication();
}

void GameInitialize::Action_LinkUpdateGooglePlay() {
    if (openUrl) openUrl(marketLink);
}

void GameInitialize::Action_SetActiveStartLoginType() {
    Action_NoticeClose();
    if (startLogin) startLogin();
}

void GameInitialize::GameAppPage() {
    engine::PlayerPrefs::SetString(kReviewPrefKey, kReviewAnswer);
    if (openUrl) openUrl(storeWebLink);
    Action_NoticeClose();
}

void GameInitialize::ShowUpdateHint() {
    if (STATE_PASS_UdateReqire != nullptr) STATE_PASS_UdateReqire->SetActive(true);
}

void GameInitialize::PlaySwipeDissolve() {
    if (Spt_SwipeImage == nullptr) return;
    Spt_SwipeImage->effectFactor = kDissolveFull;
    Spt_SwipeImage->reverse = true;
    Spt_SwipeImage->Play();
}

void GameInitialize::PauseCombat() {
    if (PlayerCombat* combat = PlayerCombat::Instance()) combat->isCombatPause = true;
}
