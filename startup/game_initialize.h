#pragma once
// The start-up controller: the build's identity the server link reports, the title screen's objects,
// and the title notice that server failures, the recovery panel and the review request raise.
// The start-up sequence itself grows here; what stands now is what the rest of the game reads.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/dissolve_effect.h"
#include "engine/ui/text.h"
#include "server/server_gateway.h"
#include "server/server_type.h"

class AnalyticsEventBridge;

class GameInitialize : public engine::Component,
                       public engine::Singleton<GameInitialize>,
                       public ServerGateway {
  public:
    static constexpr const char* kReviewPrefKey = "Review100";

    // Makes the title screen's objects under `parent` (the canvas): the title notice (hidden), the
    // update hint (hidden), the dissolve overlay and the first-login screen (shown).
    static GameInitialize* Create(engine::GameObject* parent);

    // ---- Read by the rest of the game ----
    ServerType serverType = ServerType::Test;
    std::string projectVersion;
    int32_t BundleVersionCode = kDefaultBundleVersionCode;
    std::string loginType;  // "Google" or "Guest"
    // Shown until the game is entered; parts that must not act during start-up test it.
    engine::GameObject* FirstLoginScreen = nullptr;
    std::string GATEWAY_STATE;
    // The platform account's display name (empty until a sign-in gives one).
    std::string platformUserName;

    // ---- Title screen ----
    engine::GameObject* STATE_PASS_UdateReqire = nullptr;
    engine::DissolveEffect* Spt_SwipeImage = nullptr;
    engine::GameObject* _Notice = nullptr;
    engine::Text* Notice_text = nullptr;
    engine::Button* Notice_button_confirm = nullptr;
    engine::Text* Notice_button_confirm_text = nullptr;
    engine::Button* Notice_button_exit = nullptr;
    engine::Text* Notice_button_exit_text = nullptr;
    AnalyticsEventBridge* _AnalyticsBridge = nullptr;

    // Store links (settings of the build): the store page and the store web page.
    std::string marketLink;
    std::string storeWebLink;

    // What the front end does for these actions: end the app, open a link, start the stored login.
    std::function<void()> quitApplication;
    std::function<void(const std::string&)> openUrl;
    std::function<void()> startLogin;

    bool isFirstLoginScreen() const { return FirstLoginScreen != nullptr && FirstLoginScreen->activeSelf(); }

    // The title notice: shows the text unchanged, puts the labels and the one action of each button
    // (dropping earlier ones) and hides the network cover. Neither button hides the panel itself.
    void SetNotice(std::string text, std::string confirmText, Action confirm, std::string exitText,
                   Action exit) override;
    void Action_NoticeClose();
    void Action_ApplicationQuit() override;
    // Opens the store page; the notice stays open.
    void Action_LinkUpdateGooglePlay() override;
    void Action_SetActiveStartLoginType() override;
    // The review request's confirm: remembers the answer, opens the store web page, hides the notice.
    void GameAppPage();

    // ---- The server link's view of the title screen ----
    ServerType serverKind() const override { return serverType; }
    int32_t bundleCode() const override { return BundleVersionCode; }
    std::string DisplayName() const override { return platformUserName; }
    void SetGatewayState(std::string text) override { GATEWAY_STATE = std::move(text); }
    void ShowUpdateHint() override;
    void PlaySwipeDissolve() override;
    void PauseCombat() override;

    // True once a quit action ran (the front end ends the app).
    bool quitRequested() const { return quitRequested_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool quitRequested_ = false;
};
