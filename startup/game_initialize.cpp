/*
 * Builds the title screen and drives it from the first frame to a started login. Start picks the
 * page and language, then runs the version check beside a three-second timer; RefreshLoginWidgets
 * joins the two through shared flags and decides which widgets show. The login buttons lead to
 * _Start, which stores the login kind and branches; a confirmed sign-in and a guest with ids both
 * go on to IdentityWaitRoutine. Server code reaches the title notice through the ServerGateway
 * overrides. BackToTitle resets the shared flags and runs the same road again.
 */
#include "startup/game_initialize.h"

#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "platform/device.h"
#include "platform/short_hash.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/notice.h"
#include "shell/sprite_loader.h"
#include "startup/db_connect_black.h"
#include "startup/loading_spinner.h"
#include "startup/startup_layout.h"
#include "state/aes_text.h"
#include "state/player_data.h"
#include "state/ui_builder.h"

// Sections: creation of the title screen, the title notice, the title pages and timed start, login.
// The server sequences of the start-up are in game_initialize_routines.cpp.

namespace {

constexpr const char* kReviewAnswer = "true";
constexpr float kDissolveFull = 1;

// The title's notice and pages; their layout is the start-up layout's.
// A framed box; the confirm stands out from the exit.
constexpr const char* kNoticeSprite = "Popup_Reward";
constexpr const char* kConfirmSprite = "Btn_GameExit_OK";
constexpr const char* kExitSprite = "Btn_GameExit_NO";
constexpr UiBuilder::Box kPage{{0, 0}, UiBuilder::kCanvasSize};
constexpr const char* kGuestWarningKey = "UI_ETC_131";
// The title stands on the first stage's backdrop, under the game's icon in the chosen language.
constexpr const char* kTitleBackdropSprite = "BG_Default_00";
constexpr const char* kLoadStaticSprite = "Title_Load_Static";
constexpr const char* kLoadAnimationSprite = "Title_Load_Animation";
constexpr engine::Color kProgressFill{0.96f, 0.78f, 0.26f, 1};
constexpr std::string_view kTitleIconPrefix = "GameIcon_";
constexpr const char* kStartKey = "UI_GAME_035";
constexpr const char* kCancelKey = "UI_DEFAULT_111";
// Labels both the guest button and the confirm button of the guest warning.
constexpr const char* kGuestKey = "UI_GAME_036";

constexpr const char* kLoginRefusedKey = "UI_NOTICE_010";
constexpr const char* kSignInRetryKey = "UI_ETC_012";
constexpr const char* kRetryKey = "UI_ETC_015";
constexpr const char* kQuitKey = "UI_ETC_016";
constexpr const char* kPluginKey = "UI_DEFAULT_009";
// The same text key as kLoginRefusedKey, so an edit to that text changes the refused login and the
// failed time check together.
constexpr const char* kNetworkErrorKey = "UI_NOTICE_010";

engine::GameObject* Widget(engine::GameObject* parent, const char* name, UiBuilder::Box box,
                           std::string sprite = {}) {
    return UiBuilder::Panel(parent, name, box, std::move(sprite))->gameObject();
}

// A full-canvas page of the title that shows only what it holds.
engine::GameObject* Page(engine::GameObject* parent, const char* name) {
    engine::Image* page = UiBuilder::Panel(parent, name, kPage);
    page->color = engine::Color::clear();
    return page->gameObject();
}

// Both Chinese scripts share one icon.
std::string TitleIcon(std::string_view language) {
    // Any code that starts with "CH" gives "GameIcon_CH"; another is appended whole, so "EN" gives
    // "GameIcon_EN".
    return std::string(kTitleIconPrefix) + std::string(language.starts_with("CH") ? "CH" : language);
}

// Pauses without touching pauseRequests_. Start and _Start use it directly, so the start-up's own
// pauses stay out of the count that PauseCombat keeps for notices.
void PauseCombatNow() {
    PlayerCombat::Required().isCombatPause = true;
}

}  // namespace

// ---- Creation ---------------------------------------------------------------------------------------

GameInitialize* GameInitialize::Create(engine::GameObject* parent, engine::GameObject* noticeParent) {
    engine::Scene* scene = parent->scene();
    engine::GameObject* root = scene->CreateObject("GameInitialize", parent);
    auto* init = root->AddComponent<GameInitialize>();
    init->FirstLoginScreen =
        UiBuilder::Panel(root, "FirstLoginScreen", {{0, 0}, UiBuilder::kCanvasSize}, kTitleBackdropSprite)
            ->gameObject();
    // Built before the update hint and the swipe overlay, which become later children of the same
    // root and so lie over the title.
    init->BuildTitle(init->FirstLoginScreen);
    const StartupLayout::Title& t = StartupLayout::Shipped().title;
    init->STATE_PASS_UdateReqire =
        UiBuilder::Label(root, "STATE_PASS_UdateReqire", t.UpdateHint, t.TextFontSize)->gameObject();
    init->STATE_PASS_UdateReqire->SetActive(false);
    init->Spt_SwipeImage =
        scene->CreateObject("Spt_SwipeImage", root)->AddComponent<engine::DissolveEffect>();

    const StartupLayout::TitleNotice& n = StartupLayout::Shipped().titleNotice;
    // With a separate parent the notice does not depend on this root being active, and it can lie
    // over other layers.
    init->_Notice =
        UiBuilder::Panel(noticeParent ? noticeParent : root, "_Notice", n.Panel, kNoticeSprite)->gameObject();
    init->Notice_text = UiBuilder::Label(init->_Notice, "Notice_text", n.Text, t.TextFontSize);
    const auto confirm =
        UiBuilder::Button(init->_Notice, "Notice_button_confirm", n.Confirm, t.ButtonFontSize, kConfirmSprite);
    init->Notice_button_confirm = confirm.button;
    init->Notice_button_confirm_text = confirm.label;
    const auto exit =
        UiBuilder::Button(init->_Notice, "Notice_button_exit", n.Exit, t.ButtonFontSize, kExitSprite);
    init->Notice_button_exit = exit.button;
    init->Notice_button_exit_text = exit.label;
    init->_Notice->SetActive(false);
    return init;
}

void GameInitialize::BuildTitle(engine::GameObject* screen) {
    engine::Scene* scene = screen->scene();
    const StartupLayout::Title& t = StartupLayout::Shipped().title;
    // Each placeholder shares its box with its live twin, so swapping the two in ShowLoginWidgets
    // moves nothing on screen.
    Spt_Icon_Fake = Widget(screen, "Spt_Icon_Fake", t.Icon);
    Spt_Icon_Real = Widget(screen, "Spt_Icon_Real", t.Icon);

    FirstLogin = Page(screen, "FirstLogin");
    Spt_GoogleLogin_Fake = Widget(FirstLogin, "Spt_GoogleLogin_Fake", t.PlatformButton);
    const auto platformButton =
        UiBuilder::Button(FirstLogin, "Spt_GoogleLogin_Real", t.PlatformButton, t.ButtonFontSize);
    Spt_GoogleLogin_Real = platformButton.button->gameObject();
    // This label is the login kind itself, not a text key, so it reads the same in every language.
    platformButton.label->text = kLoginGoogle;
    platformButton.button->onClick.AddListener([this] { _Start(kLoginGoogle); });
    Spt_AppleLogin_Fake = Widget(FirstLogin, "Spt_AppleLogin_Fake", t.GuestButton);
    const auto guestButton = UiBuilder::Button(FirstLogin, "Spt_AppleLogin_Real", t.GuestButton, t.ButtonFontSize);
    // The live half of this pair is the guest button: a tap goes to GuestNoticeCheck, which may
    // warn before it starts the login.
    Spt_AppleLogin_Real = guestButton.button->gameObject();
    LocalizationUpdateComponentText::BindLabel(kGuestKey, guestButton.label);
    guestButton.button->onClick.AddListener([this] { GuestNoticeCheck(); });

    SecondLogin = Page(screen, "SecondLogin");
    const auto startButton = UiBuilder::Button(SecondLogin, "Btn_StartLogin", t.StartButton, t.ButtonFontSize);
    LocalizationUpdateComponentText::BindLabel(kStartKey, startButton.label);
    startButton.button->onClick.AddListener([this] { StartLoginObscuredPrefsString(); });
    Btn_StartLogin = startButton.button->gameObject();

    GuestLoginNotice = UiBuilder::Panel(screen, "GuestLoginNotice", t.GuestNotice)->gameObject();
    Text_GuestWarning = UiBuilder::Label(GuestLoginNotice, "Text_GuestWarning", t.GuestWarning, t.TextFontSize);
    const auto guestYes = UiBuilder::Button(GuestLoginNotice, "Btn_GuestConfirm", t.GuestConfirm, t.ButtonFontSize);
    LocalizationUpdateComponentText::BindLabel(kGuestKey, guestYes.label);
    guestYes.button->onClick.AddListener([this] {
        // The warning is closed here because HideLoginWidgets, which _Start calls, does not cover
        // it.
        GuestLoginNotice->SetActive(false);
        _Start(kLoginGuest);
    });
    const auto guestNo =
        UiBuilder::Button(GuestLoginNotice, "Btn_GuestCancel", t.GuestCancel, t.ButtonFontSize);
    LocalizationUpdateComponentText::BindLabel(kCancelKey, guestNo.label);
    guestNo.button->onClick.AddListener([this] { GuestLoginNotice->SetActive(false); });
    GuestLoginNotice->SetActive(false);

    Load_static = Widget(screen, "Load_static", t.LoadImage, kLoadStaticSprite);
    Load_Animation = Widget(screen, "Load_Animation", t.LoadImage, kLoadAnimationSprite);
    Load_Animation->AddComponent<LoadingSpinner>();
    Load_Animation->SetActive(false);
    Load_fillbar = UiBuilder::FillBar(screen, "Load_fillamount", t.ProgressBar, kProgressFill);
    Load_fillbar->fillAmount = 0;
    Load_progress = UiBuilder::Label(screen, "Load_progress", t.ProgressText, t.SmallFontSize);
    Text_GameIdvalue = UiBuilder::Label(screen, "Text_GameIdvalue", t.IdText, t.SmallFontSize);
    Load_DissolveScript =
        scene->CreateObject("Load_DissolveScript", screen)->AddComponent<engine::DissolveEffect>();
    // Until the timed start and the version verdict, only the placeholders show.
    ShowLoginWidgets(false);
}

void GameInitialize::Awake() {
    serverType = NetConst::settings.server_type;
    // Registered in Awake, not Start, because Start returns early when the title is hidden and
    // server code needs a gateway in that case too.
    ServerGateway::SetCurrent(this);
}

void GameInitialize::Start() {
    // The title's set-up waits for the scene's first frame, so a scene may still hide the title first.
    if (!isFirstLoginScreen()) return;
    ShowLoadingPage(true);
    PauseCombatNow();
    DrawView_Data::Required().HideMenuWindows();
    engine::Time::SetTargetFrameRate(engine::Time::kDefaultTargetFrameRate);
    SetFirstPageLoginType();
    // Must run before the icons are set below, since TitleIcon reads the language chosen here.
    ChooseLanguage();
    for (engine::GameObject* icon : {Spt_Icon_Fake, Spt_Icon_Real}) {
        icon->GetComponent<engine::Image>()->sprite = TitleIcon(Localization::language());
    }
    // Until a login may start, the icon is grey.
    Spt_Icon_Fake->GetComponent<engine::Image>()->effectEnabled = true;
    // Runs alongside the timer that SetFirstPageLoginType set; whichever ends first leaves its
    // flag for the other.
    StartSequence(VersionCheckRoutine());
}

void GameInitialize::OnDestroy() {
    // Clears the gateway only while it is still this object, so a successor that registered itself
    // in the meantime stays registered.
    if (ServerGateway::Current() == this) ServerGateway::SetCurrent(nullptr);
}

// ---- Title notice -----------------------------------------------------------------------------------

void GameInitialize::SetNotice(std::string text, std::string confirmText, Action confirm,
                               std::string exitText, Action exit) {
    _Notice->SetActive(true);
    Notice_text->text = std::move(text);
    // The panel is reused for each notice; without this an earlier notice's action would fire
    // along with the new one.
    Notice_button_confirm->onClick.RemoveAllListeners();
    Notice_button_confirm_text->text = std::move(confirmText);
    // An empty action leaves a button that does nothing, and the panel stays open.
    if (confirm) Notice_button_confirm->onClick.AddListener(std::move(confirm));
    // Two buttons of the same word would read as a choice with one answer: the confirm stands alone.
    const bool oneAnswer = exitText == Notice_button_confirm_text->text;
    Notice_button_exit->gameObject()->SetActive(!oneAnswer);
    const StartupLayout::TitleNotice& n = StartupLayout::Shipped().titleNotice;
    // Set on each call, both ways, so a two-button notice after a lone one gets its confirm back
    // in place.
    Notice_button_confirm->transform().SetAnchoredPosition(oneAnswer ? n.LoneButton : n.Confirm.position);
    Notice_button_exit_text->text = std::move(exitText);
    Notice_button_exit->onClick.RemoveAllListeners();
    if (exit) Notice_button_exit->onClick.AddListener(std::move(exit));
    // The cover takes taps, so the notice's buttons could not be relied on while it is up.
    DBConnectBlack::Cover(false);
}

void GameInitialize::Action_NoticeClose() {
    _Notice->SetActive(false);
}

void GameInitialize::Action_ApplicationQuit() {
    // Set before the link is called, so whatever the link runs already sees the request.
    quitRequested_ = true;
    links.quitApplication();
}

void GameInitialize::Action_LinkUpdateGooglePlay() {
    links.openUrl(marketLink);
}

void GameInitialize::Action_SetActiveStartLoginType() {
    Action_NoticeClose();
    if (links.startLogin) {
        links.startLogin();
    } else {
        // Uses the kind held in memory; if that is empty, _Start ends in the refused-login
        // message.
        _Start(loginType);
    }
}

void GameInitialize::GameAppPage() {
    // The answer is stored before the browser is opened and takes the player out of the game.
    engine::PlayerPrefs::SetString(kReviewPrefKey, kReviewAnswer);
    links.openUrl(storeWebLink);
    Action_NoticeClose();
}

void GameInitialize::ShowUpdateHint() {
    if (STATE_PASS_UdateReqire != nullptr) STATE_PASS_UdateReqire->SetActive(true);
}

void GameInitialize::PlaySwipeDissolve() {
    if (Spt_SwipeImage == nullptr) return;
    // Put back to full on each call, whatever value an earlier run left, because the effect is
    // played in reverse.
    Spt_SwipeImage->effectFactor = kDissolveFull;
    Spt_SwipeImage->reverse = true;
    Spt_SwipeImage->Play();
}

void GameInitialize::ShowLoadingPage(bool show) {
    if (engine::GameObject* page = SpriteLoader::Required().SortLoadingPage) page->SetActive(show);
}

void GameInitialize::PauseCombat() {
    ++pauseRequests_;
    PauseCombatNow();
}

// ---- Title pages and timed start ----------------------------------------------------------------------

void GameInitialize::SetLoginType(std::string kind) {
    // Stored before the move on the next line empties kind.
    engine::PlayerPrefs::SetString(NetConst::TextKey_LoginType, kind);
    loginType = std::move(kind);
}

// An empty stored kind means a first run and opens FirstLogin; any other value is copied into
// loginType and opens SecondLogin. The timer is set here too, so each call starts one more timed
// start.
void GameInitialize::SetFirstPageLoginType() {
    const std::string stored = engine::PlayerPrefs::GetString(NetConst::TextKey_LoginType);
    const bool firstRun = stored.empty();
    if (firstRun) {
        engine::Log::Info("최초 실행감지");
    } else {
        SetLoginType(stored);
        engine::Log::Info("로컬 로그인 기록 발견 -> " + stored);
    }
    FirstLogin->SetActive(firstRun);
    SecondLogin->SetActive(!firstRun);
    // firstRun is captured by value, as the timer fires after this method has returned.
    Invoke([this, firstRun] { firstRun ? InvokeStart_First() : InvokeStart_AreadyLogin(); },
           kTimedStartSeconds);
}

void GameInitialize::ChooseLanguage() {
    const std::string stored = engine::PlayerPrefs::GetString(Localization::kLanguagePrefKey);
    Localization::SetLanguage(stored.empty() ? Localization::LanguageForDevice(platform::Device::Language())
                                             : stored);
}

// Keeps exactly one of each pair active. Btn_StartLogin has no placeholder, so when not live it
// simply disappears.
void GameInitialize::ShowLoginWidgets(bool live) {
    for (auto [fake, real] :
         {std::pair{Spt_Icon_Fake, Spt_Icon_Real}, std::pair{Spt_GoogleLogin_Fake, Spt_GoogleLogin_Real},
          std::pair{Spt_AppleLogin_Fake, Spt_AppleLogin_Real}}) {
        fake->SetActive(!live);
        real->SetActive(live);
    }
    // The returning player's start takes a tap only when a login may start.
    Btn_StartLogin->SetActive(live);
}

// Hides both halves of each pair, which ShowLoginWidgets never does; after this, only a call to
// ShowLoginWidgets brings the placeholders back.
void GameInitialize::HideLoginWidgets() {
    for (engine::GameObject* widget :
         {Spt_Icon_Fake, Spt_Icon_Real, Spt_GoogleLogin_Fake, Spt_GoogleLogin_Real, Spt_AppleLogin_Fake,
          Spt_AppleLogin_Real, Btn_StartLogin}) {
        widget->SetActive(false);
    }
}

void GameInitialize::RefreshLoginWidgets() {
    // Tested before the other two flags, so a timer that fires after a login has begun cannot
    // bring the buttons back.
    if (versionStopped_ || loginStarted_) {
        HideLoginWidgets();
        return;
    }
    // Whichever comes first changes nothing visible: with the timer done at 3 s and the version
    // passed at 5 s, the live widgets wait for the second.
    ShowLoginWidgets(versionPassed_ && timedStartDone_);
}

void GameInitialize::InvokeStart_First() {
    timedStartDone_ = true;
    RefreshLoginWidgets();
    // A login started before the timer ran has done this set-up already. Repeating it would clear
    // the player ids that login may have set.
    if (!isAwakeInitPluginStart) Awake_Init_plugin();
}

void GameInitialize::InvokeStart_AreadyLogin() {
    // A returning player's timed start is the first run's.
    InvokeStart_First();
}

void GameInitialize::Awake_Init_plugin() {
    isAwakeInitPluginStart = true;
    SetProgress(kBarPlugin, kPluginKey);
    engine::Log::Info(Load_progress->text);
    // Starts with no ids. This has to come before StartGuestLogin stores the guest's, which is why
    // _Start runs the set-up first.
    PlayerData::Required().SetUserIds({}, {});
    // However often the title comes back here, the services are set up once a run.
    if (servicesReady_) return;
    servicesReady_ = true;
    links.signIn.initialize();
    links.adsInit();
}

void GameInitialize::UpdateNoticeChecker() {
    StartSequence(VersionCheckRoutine());
}

void GameInitialize::ShowTimeCheckFailed() {
    SetNotice(
        Localization::GetText(kNetworkErrorKey), Localization::GetText(kRetryKey),
        [this] {
            // Closed before the new check starts: a check that failed at once would raise this
            // notice again, and closing afterwards would hide it.
            Action_NoticeClose();
            UpdateNoticeChecker();
        },
        Localization::GetText(kQuitKey), [this] { QuitApp(); });
}

void GameInitialize::SetProgress(float bar, std::string_view textKey) {
    Load_fillamount = bar;
    Load_fillbar->fillAmount = bar / kBarMainScreen;
    Load_progress->text = textKey.empty() ? std::string() : Localization::GetText(textKey);
}

// ---- Login ------------------------------------------------------------------------------------------------

void GameInitialize::_Start(const std::string& kind) {
    // Passed by value, so kind still holds its text when it refers to loginType itself, as it does
    // from Action_SetActiveStartLoginType.
    SetLoginType(kind);
    GATEWAY_STATE.clear();
    PauseCombatNow();
    if (!isAwakeInitPluginStart) {
        engine::Log::Info("isAwakeInitPluginStart is false");
        Awake_Init_plugin();
    }
    // Set before the sequences start, so any later RefreshLoginWidgets keeps the buttons hidden
    // and a second login cannot be tapped.
    loginStarted_ = true;
    HideLoginWidgets();
    SecondLogin->SetActive(false);
    if (kind == kLoginGoogle) {
        StartSequence(GoogleLoginRoutine());
    } else if (kind == kLoginGuest) {
        StartGuestLogin();
    } else {
        // Reached by any kind but the two known ones, an empty string included; the message's only
        // button quits.
        ShowMessage(kLoginRefusedKey, [this] { QuitApp(); });
    }
}

void GameInitialize::GuestNoticeCheck() {
    // An empty stored guest string brings the warning first; otherwise the login starts at once.
    if (engine::PlayerPrefs::GetString(NetConst::GUESTSTRING).empty()) {
        Text_GuestWarning->text = Localization::GetText(kGuestWarningKey);
        GuestLoginNotice->SetActive(true);
    } else {
        _Start(kLoginGuest);
    }
}

void GameInitialize::StartLoginObscuredPrefsString() {
    _Start(engine::PlayerPrefs::GetString(NetConst::TextKey_LoginType));
}

void GameInitialize::StartGuestLogin() {
    DBConnectBlack::Cover(true);
    SetProgress(kBarGuest, "UI_DEFAULT_016");
    const std::string id = links.deviceId();
    const auto key = AesText::Encrypt(id, NetConst::AESKEY());
    // Either an empty id or a failed encryption stops here, and key.Value() is read only past this
    // point. The log adds the encryption error only when there is one.
    if (id.empty() || !key) {
        // Without an id the identity wait would hang behind the cover: say so and offer the retry.
        engine::Log::Error("guest login: no device id" + (key ? std::string() : ": " + key.Error()));
        GameUtil::ShowLoginFailed();
        return;
    }
    // Both ids must be in place before the identity wait starts, since that wait is for them.
    PlayerData::Required().SetUserIds(id, key.Value());
    StartSequence(IdentityWaitRoutine());
}

// Only a failure acts here; a login goes forward through OnSignInConfirmed.
void GameInitialize::OnFirstSignInResult(bool success) {
    if (!success) ReSignIn();
}

void GameInitialize::OnSignInConfirmed(bool success) {
    if (success) {
        engine::Log::Info("Google authentication succeeded");
        // The cover is left as it is on success; only the refusal below takes it down, so that its
        // message can be tapped.
        StartSequence(IdentityWaitRoutine());
        SetProgress(kBarSignedIn, "UI_DEFAULT_018");
        return;
    }
    ShowMessage(kLoginRefusedKey, [this] { ForgetLoginAndQuit(); });
    DBConnectBlack::Cover(false);
}

void GameInitialize::ReSignIn() {
    DBConnectBlack::Cover(true);
    if (links.signIn.authenticate) {
        links.signIn.authenticate([this](bool success) { OnReSignInResult(success); });
    } else {
        // With no sign-in service linked, this counts as a failed sign-in, so the cover raised
        // above comes down and the retry notice shows.
        OnReSignInResult(false);
    }
}

void GameInitialize::OnReSignInResult(bool success) {
    if (!success) {
        // This notice keeps its retry and quit rather than the gateway's forms.
        SetNotice(Localization::GetText(kSignInRetryKey), Localization::GetText(kRetryKey),
                  [this] { RetrySignIn(); }, Localization::GetText(kQuitKey), [this] { QuitApp(); });
    }
    DBConnectBlack::Cover(false);
    const std::string id = links.signIn.userId();
    // The account id goes into the log only as a short hash, never in full.
    engine::Log::Info("[" + std::string(success ? "True" : "False") + "]Google Login[" +
                      platform::ShortHash(id) + "]");
}

void GameInitialize::RetrySignIn() {
    ReSignIn();
    Action_NoticeClose();
}

void GameInitialize::SignOut() {
    // Without a signed-in account nothing changes, and the stored login kind stays too.
    if (links.signIn.isAuthenticated()) {
        links.signIn.signOut();
        engine::PlayerPrefs::DeleteKey(NetConst::TextKey_LoginType);
    }
}

void GameInitialize::BackToTitle() {
    StartSequence(BackToTitleRoutine());
}

engine::Sequence GameInitialize::BackToTitleRoutine() {
    PlayerData* player = &PlayerData::Required();
    // A save in flight carries the old record and its ids; the new player's record waits for it.
    if (player->isSaving()) co_await engine::Until([player] { return !player->isSaving(); });
    // Set together with the default record, so the new player's record does not inherit the save
    // interval of the game just left.
    player->SaveInterval = PlayerData::kSaveIntervalAtCreation;
    player->DefaultUserDataLoad(true);
    loginType.clear();
    platformUserName.clear();
    // Cleared before the new timer and version check start. A loginStarted_ left true would make
    // RefreshLoginWidgets hide the buttons for good. servicesReady_ and isAwakeInitPluginStart
    // keep their values, so the services are not set up again.
    entered_ = loginStarted_ = timedStartDone_ = versionPassed_ = versionStopped_ = false;
    // From here isFirstLoginScreen() is true again, so AnalyticsHub does not save if the app
    // closes on the title.
    FirstLoginScreen->SetActive(true);
    GuestLoginNotice->SetActive(false);
    Load_static->SetActive(true);
    Load_Animation->SetActive(false);
    Text_GameIdvalue->text.clear();
    SetProgress(kBarPlugin, {});
    // The last login hid the placeholders as well, so they are brought back until the timer and
    // the version check have both passed.
    ShowLoginWidgets(false);
    // Reads the stored kind afresh: if SignOut deleted it, the first-run page opens, otherwise the
    // returning player's.
    SetFirstPageLoginType();
    UpdateNoticeChecker();
}

void GameInitialize::ForgetLoginAndQuit() {
    // With the kind gone, the next start opens the first-run page instead of trying the refused
    // login again.
    engine::PlayerPrefs::DeleteKey(NetConst::TextKey_LoginType);
    QuitApp();
}

void GameInitialize::ShowMessage(std::string_view textKey, std::function<void()> yes) {
    Notice& notice = Notice::Required();
    notice.Set(NoticeType::OneButton, Localization::GetText(textKey));
    // An empty action adds no listener of its own to the button.
    if (yes) notice.YES->onClick.AddListener(std::move(yes));
}
