#include "startup/startup_build.h"

#include "combat/player_combat.h"
#include "combat/wb_tab.h"
#include "engine/player_prefs.h"
#include "server/toast_manger.h"
#include "shell/dialog.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/re_act_ui.h"
#include "startup/analytics_event_bridge.h"
#include "startup/analytics_hub.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "state/recorvery_system.h"

namespace {

constexpr const char* kReviewTextKey = "UI_ETC_061";
constexpr const char* kReviewConfirmKey = "UI_ETC_062";
constexpr const char* kReviewExitKey = "UI_ETC_063";

void LinkSignIn(GameInitialize::SignInService& slot, const std::shared_ptr<platform::LocalSignIn>& service) {
    slot.authenticate = [service](std::function<void(bool)> done) { service->Authenticate(done); };
    slot.isAuthenticated = [service] { return service->isAuthenticated(); };
    slot.userId = [service] { return service->UserId(); };
    slot.userName = [service] { return service->UserName(); };
    slot.signOut = [service] { service->SignOut(); };
}

}  // namespace

StartupBuild::Made StartupBuild::Build(const UiLayers& layers, Services services, const Askers& askers) {
    GameInitialize* init = GameInitialize::Create(layers.title, layers.notices);
    DBConnectBlack::Create(layers.overlays);
    if (Dialog* dialog = Dialog::i()) dialog->hideNetworkCover = [] { DBConnectBlack::Cover(false); };
    engine::GameObject* root = init->gameObject();
    init->_AnalyticsBridge = root->AddComponent<AnalyticsEventBridge>();
    init->_AnalyticsBridge->SetService(services.analytics);
    root->AddComponent<AnalyticsHub>()->SetService(services.analytics);

    if (services.signIn) LinkSignIn(init->links.signIn, services.signIn);
    init->links.deviceId = [id = services.deviceId] { return id; };
    init->links.quitApplication = std::move(services.quit);
    init->links.openUrl = std::move(services.openUrl);
    init->autoLogin = std::move(services.autoLogin);
    AnswerBelow(init, askers);
    AnalyticsEventBridge* analytics = init->_AnalyticsBridge;
    return {init, [analytics](const std::string& text) { analytics->Log_EventWithAStringParameter(text); }};
}

void StartupBuild::AnswerBelow(GameInitialize* init, const Askers& askers) {
    const auto titleShowing = [init] { return init->isFirstLoginScreen(); };
    askers.hud.links.isFirstLoginScreen = titleShowing;
    askers.texts.links.isFirstLoginScreen = titleShowing;
    askers.combat.links.isFirstLoginScreen = titleShowing;
    askers.combat.links.showReviewNotice = [init] {
        init->SetNotice(Localization::GetText(kReviewTextKey), Localization::GetText(kReviewConfirmKey),
                        [init] { init->GameAppPage(); }, Localization::GetText(kReviewExitKey),
                        [init] { init->Action_NoticeClose(); });
    };
    askers.worldBossTab.links.isGuest = [init] { return init->loginType == GameInitialize::kLoginGuest; };
    askers.worldBossTab.links.platformUserName = [init] { return init->platformUserName; };
    askers.toast.links.projectVersion = [init] { return init->projectVersion; };
    askers.toast.links.loginType = [init] { return init->loginType; };

    RecorverySystem::Links& recovery = askers.recovery.links;
    recovery.setNotice = [init](std::string text, std::string confirmText, RecorverySystem::Action confirm,
                                std::string exitText, RecorverySystem::Action exit) {
        init->SetNotice(std::move(text), std::move(confirmText), std::move(confirm), std::move(exitText),
                        std::move(exit));
    };
    recovery.closeNotice = [init] { init->Action_NoticeClose(); };
    recovery.quit = [init] { init->Action_ApplicationQuit(); };
    recovery.pauseCombat = [init] { init->PauseCombat(); };
}
