/*
 * Builds the start-up's objects and joins them to the rest of the game by filling function slots
 * with lambdas. Build makes the title object first, because the analytics components sit on its
 * game object and the later steps capture its pointer. AnswerBelow then fills the slots that the
 * title answers and BuildSettings those that the settings panel answers; the caller gets both
 * objects and an event logger. The lambdas hold raw pointers, so the title and settings objects
 * must outlive every part that can still call a slot.
 */
#include "startup/startup_build.h"

#include "combat/player_combat.h"
#include "combat/world_boss/wb_tab.h"
#include "engine/player_prefs.h"
#include "platform/device.h"
#include "server/toast_manger.h"
#include "shell/dialog.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/re_act_ui.h"
#include "startup/analytics_event_bridge.h"
#include "startup/analytics_hub.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "startup/game_setting.h"
#include "startup/startup_layout.h"
#include "startup/support_links.h"
#include "state/player_data.h"
#include "state/recorvery_system.h"
#include "state/ui_builder.h"

namespace {

constexpr const char* kReviewTextKey = "UI_ETC_061";
constexpr const char* kReviewConfirmKey = "UI_ETC_062";
constexpr const char* kReviewExitKey = "UI_ETC_063";
constexpr const char* kOfferwallSprite = "Btn_Offerwall";
constexpr const char* kOfferwallLabelKey = "UI_ETC_133";

// Each lambda keeps its own copy of the shared pointer, so the service lives as long as one of
// these slots holds its function, even after the caller has dropped the Services struct.
void LinkSignIn(GameInitialize::SignInService& slot, const std::shared_ptr<platform::LocalSignIn>& service) {
    slot.authenticate = [service](std::function<void(bool)> done) { service->Authenticate(done); };
    slot.isAuthenticated = [service] { return service->isAuthenticated(); };
    slot.userId = [service] { return service->UserId(); };
    slot.userName = [service] { return service->UserName(); };
    slot.signOut = [service] { service->SignOut(); };
    slot.initialize = [service] { service->Initialize(); };
}

}  // namespace

StartupBuild::Made StartupBuild::Build(const UiLayers& layers, Services services, const Askers& askers) {
    GameInitialize* init = GameInitialize::Create(layers.title, layers.notices);
    init->titleLook = layers.title->AddComponent<engine::CanvasGroup>();
    DBConnectBlack::Create(layers.overlays);
    Dialog::Required().hideNetworkCover = [] { DBConnectBlack::Cover(false); };
    engine::GameObject* root = init->gameObject();
    init->_AnalyticsBridge = root->AddComponent<AnalyticsEventBridge>();
    // The bridge and the hub share this one service through a raw pointer; neither call hands over
    // ownership.
    init->_AnalyticsBridge->SetService(services.analytics);
    root->AddComponent<AnalyticsHub>()->SetService(services.analytics);

    // Without a sign-in service the slots are left just as GameInitialize made them.
    if (services.signIn) LinkSignIn(init->links.signIn, services.signIn);
    // The id is copied into the lambda because `services` is a by-value parameter and is gone once
    // Build returns.
    init->links.deviceId = [id = services.deviceId] { return id; };
    init->links.quitApplication = services.quit;
    init->links.openUrl = services.openUrl;
    init->autoLogin = services.autoLogin;
    const StartupLayout::MainScreen& l = StartupLayout::Shipped().mainScreen;
    const UiBuilder::LabelledButton offerwall =
        UiBuilder::Button(layers.hud, "Btn_Offerwall", l.OfferwallButton, l.OfferwallFontSize, kOfferwallSprite);
    // The label lies over the button's picture.
    LocalizationUpdateComponentText::BindLabel(kOfferwallLabelKey, UiBuilder::Outlined(offerwall.label));
    // The slot is read at the tap and not here, so openOfferwall may be filled or replaced after
    // Build has run.
    offerwall.button->onClick.AddListener([init] { init->links.openOfferwall(); });
    init->Btn_Offerwall = offerwall.button;
    AnswerBelow(init, askers);
    GameSetting* setting = BuildSettings(layers, init, services, askers);
    // The logger captures the bridge itself, so logging an event does not go through the title
    // object again.
    AnalyticsEventBridge* analytics = init->_AnalyticsBridge;
    return {init, setting, [analytics](const std::string& text) { analytics->Log_EventWithAStringParameter(text); }};
}

// Links the panel in both directions: it receives the desktop's opener, clipboard and device
// facts, and in return the title, the texts, the recovery panel and the player data get slots that
// call into it. The title must exist already, since Create takes it by reference.
GameSetting* StartupBuild::BuildSettings(const UiLayers& layers, GameInitialize* init, const Services& services,
                                         const Askers& askers) {
    // Load gives empty addresses instead of an error, so the panel is built even when the settings
    // file cannot be read.
    GameSetting* setting = GameSetting::Create(layers.windows, *init, SupportLinks::Load(), askers.texts);
    DrawView_Data::Required().Register(setting->Group_Setting);
    setting->links.openUrl = services.openUrl;
    setting->links.setClipboard = services.setClipboard;
    setting->links.deviceModel = &platform::Device::Model;
    setting->links.deviceOs = &platform::Device::OperatingSystem;
    init->links.settingsInit = [setting] { setting->Init(); };
    init->links.refreshAutoItem = [setting] { setting->RefreshAutoItem(); };
    // One slot refreshes two groups of controls, the auto items and the sound switches, so whoever
    // calls it needs to know of neither.
    askers.texts.links.autoItems = [setting] {
        setting->RefreshAutoItem();
        setting->ShowSoundSwitches();
    };
    askers.texts.links.accountLabel = [setting] { setting->ShowAccountLabel(); };
    askers.texts.links.versionLabels = [setting] { setting->ShowVersionLine(); };
    askers.recovery.links.inquiry = [setting] { setting->Inquiry(); };
    // Reads the flag at each call, so the player data sees the present state and not the one at
    // build time.
    askers.player.isPaused = [setting] { return setting->bPaused; };
    return setting;
}

// Answers are worked out when asked: the lambdas capture only `init` and read its fields then, so
// a login type or user name set after this call is still reported correctly. Strings come back as
// copies.
void StartupBuild::AnswerBelow(GameInitialize* init, const Askers& askers) {
    init->mainCam = &askers.mainCamera;
    // The same question goes to the HUD, the texts and the combat, so all three agree on when the
    // title is showing.
    const auto titleShowing = [init] { return init->isFirstLoginScreen(); };
    askers.hud.links.isFirstLoginScreen = titleShowing;
    // The back key answers the title notice as its exit button would (its confirm when it has one).
    askers.hud.AnswerBackKey(init->Notice_button_confirm);
    askers.hud.AnswerBackKey(init->Notice_button_exit);
    askers.texts.links.isFirstLoginScreen = titleShowing;
    askers.combat.links.isFirstLoginScreen = titleShowing;
    // The texts are looked up when the notice opens, so they follow the language in use at that
    // moment. Confirm leads to the app's page, exit just closes the notice.
    askers.combat.links.showReviewNotice = [init] {
        init->SetNotice(
            Localization::GetText(kReviewTextKey), Localization::GetText(kReviewConfirmKey),
            [init] { init->GameAppPage(); }, Localization::GetText(kReviewExitKey),
            [init] { init->Action_NoticeClose(); });
    };
    askers.worldBossTab.links.isGuest = [init] { return init->loginType == GameInitialize::kLoginGuest; };
    askers.worldBossTab.links.platformUserName = [init] { return init->platformUserName; };
    askers.toast.links.projectVersion = [init] { return init->projectVersion; };
    askers.toast.links.loginType = [init] { return init->loginType; };

    RecorverySystem::Links& recovery = askers.recovery.links;
    // Each text is followed by its own action, first confirm and then exit, in the order SetNotice
    // takes them. The arguments arrive by value and are moved on, which spares a second copy.
    recovery.setNotice = [init](std::string text, std::string confirmText, RecorverySystem::Action confirm,
                                std::string exitText, RecorverySystem::Action exit) {
        init->SetNotice(std::move(text), std::move(confirmText), std::move(confirm), std::move(exitText),
                        std::move(exit));
    };
    recovery.closeNotice = [init] { init->Action_NoticeClose(); };
    recovery.quit = [init] { init->Action_ApplicationQuit(); };
    recovery.pauseCombat = [init] { init->PauseCombat(); };
}
