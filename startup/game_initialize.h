#pragma once
// The start-up controller: the title screen, the road from the first frame to a playable main screen
// (time and version check, login, table download, user load, entering the game), the build's identity
// the server link reports, and the title notice that server failures and the recovery panel raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/link.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dissolve_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/http_client.h"
#include "platform/result.h"
#include "server/server_gateway.h"
#include "server/server_type.h"
#include "state/player_save_data.h"
#include "state/pref_keys.h"
#include "state/user_save_record.h"

class AnalyticsEventBridge;
class DungeonTable;
class ItemTable;

namespace engine {
class Camera;
}

class GameInitialize : public engine::Component,
                       public engine::Singleton<GameInitialize>,
                       public ServerGateway {
  public:
    static constexpr std::string_view kReviewPrefKey = PrefKeys::Review;

    // The main screen build at the entry: one codex card per equipment row, one dungeon card per
    // dungeon row and the shop cards in their strips (a second entry finds them made and stops); the
    // camera fitted to the screen's shape; the heroine dressed in the record's costume.
    void BuildIndexAndShop();
    // Its three card builds; false when a build stopped at a card made already.
    bool BuildCodexCards(ItemTable& items);
    bool BuildDungeonCards(DungeonTable& dungeons);
    bool BuildShopCards(ItemTable& items);
    void AspectRatioInitialize();
    void CostumeEquipSet();
    // The orthographic main camera the screen's shape fits (null in a scene without one).
    engine::Camera* mainCam = nullptr;

    // The progress bar's value at each step of the start-up (it runs from 0 to 10).
    static constexpr float kBarPlugin = 0, kBarGuest = 1, kBarTables = 2, kBarUser = 3, kBarSignedIn = 7;
    static constexpr float kBarAwayReward = 9.5f, kBarMainScreen = 10;
    static constexpr float kTimedStartSeconds = 3;
    static constexpr float kIdentityPauseSeconds = 0.5f;
    static constexpr const char* kLoginGoogle = "Google";
    static constexpr const char* kLoginGuest = "Guest";

    // Makes the title screen's objects under `parent` (the canvas): the update hint (hidden), the
    // dissolve overlay and the first-login screen (shown) with its pages, login buttons and progress
    // bar; the title notice (hidden) goes under `noticeParent` (the parent when null). While that
    // screen is shown when the scene starts, the start-up runs; a scene that hides it first opens
    // straight onto play.
    static GameInitialize* Create(engine::GameObject* parent, engine::GameObject* noticeParent = nullptr);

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

    // ---- Title screen of the start-up ----
    engine::GameObject* FirstLogin = nullptr;      // first-run page
    engine::GameObject* SecondLogin = nullptr;     // returning-player page
    engine::GameObject* Btn_StartLogin = nullptr;  // its start button
    engine::GameObject* GuestLoginNotice = nullptr;
    engine::Text* Text_GuestWarning = nullptr;  // what a guest login risks, in the current language
    engine::GameObject* Spt_Icon_Fake = nullptr;
    engine::GameObject* Spt_Icon_Real = nullptr;
    engine::GameObject* Spt_GoogleLogin_Fake = nullptr;
    engine::GameObject* Spt_GoogleLogin_Real = nullptr;
    engine::GameObject* Spt_AppleLogin_Fake = nullptr;
    engine::GameObject* Spt_AppleLogin_Real = nullptr;
    engine::GameObject* Load_static = nullptr;
    engine::GameObject* Load_Animation = nullptr;
    engine::DissolveEffect* Load_DissolveScript = nullptr;
    // The look of the whole title layer (this screen and the loading page): it fades out with the title
    // fade that starts play, so the tutorial shows the field and buttons it talks about, and is whole
    // again once the title hides. Null (a scene without the layer): the title stays as it is.
    engine::CanvasGroup* titleLook = nullptr;
    engine::Text* Text_GameIdvalue = nullptr;
    engine::Text* Load_progress = nullptr;
    float Load_fillamount = 0;            // the progress bar's value, 0 to kBarMainScreen
    engine::Image* Load_fillbar = nullptr;  // the bar that shows it
    bool isAwakeInitPluginStart = false;
    // The main screen's offerwall button (made by the start-up's build step).
    engine::Button* Btn_Offerwall = nullptr;

    // The platform sign-in service (a local account on the desktop).
    struct SignInService {
        engine::Link<void(std::function<void(bool)>)> authenticate{"GameInitialize.signIn.authenticate"};
        engine::Link<bool()> isAuthenticated{"GameInitialize.signIn.isAuthenticated"};
        engine::Link<std::string()> userId{"GameInitialize.signIn.userId"};
        engine::Link<std::string()> userName{"GameInitialize.signIn.userName"};
        engine::Link<void()> signOut{"GameInitialize.signIn.signOut"};
        // The service's set-up, once a run before any sign-in.
        engine::Link<void()> initialize{"GameInitialize.signIn.initialize"};
    };
    // What the start-up reaches outside its own folder: the front end's services and the parts of the
    // main screen built by the folders above.
    struct Links {
        SignInService signIn;
        // The device's stable id, a guest's player id.
        engine::Link<std::string()> deviceId{"GameInitialize.deviceId"};
        // Ends the app; opens a link in the device's browser.
        engine::Link<void()> quitApplication{"GameInitialize.quitApplication"};
        engine::Link<void(const std::string&)> openUrl{"GameInitialize.openUrl"};
        // Starts the stored login again after a notice; empty: `_Start` with the stored login kind.
        engine::Link<void()> startLogin{"GameInitialize.startLogin", engine::LinkBase::Need::Optional};
        // Entering the game: the mailbox check, the achievement rows, the codex detail of its first
        // card, the settings panel and its automatic potions, attendance and the offerwall service.
        engine::Link<void()> mailCheck{"GameInitialize.mailCheck"};
        engine::Link<void()> achievementsInit{"GameInitialize.achievementsInit"};
        engine::Link<void()> codexInit{"GameInitialize.codexInit"};
        engine::Link<void()> settingsInit{"GameInitialize.settingsInit"};
        engine::Link<void()> refreshAutoItem{"GameInitialize.refreshAutoItem"};
        engine::Link<void()> attendInit{"GameInitialize.attendInit"};
        engine::Link<void()> offerwallInit{"GameInitialize.offerwallInit"};
        // The ad service's set-up (once a run, with the sign-in's) and the offerwall page.
        engine::Link<void()> adsInit{"GameInitialize.adsInit"};
        engine::Link<void()> openOfferwall{"GameInitialize.openOfferwall"};
    } links;
    // The login kind started as soon as the version check lets the title go on (the headless runner's
    // player); empty waits for a login button.
    std::string autoLogin;

    // The stored login kind; setting it stores the preference too.
    const std::string& LoginType() const { return loginType; }
    void SetLoginType(std::string kind);
    void SetFirstPageLoginType();
    void InvokeStart_First();
    void InvokeStart_AreadyLogin();
    void Awake_Init_plugin();
    void UpdateNoticeChecker();
    // The network notice for a time reply that does not read, with a retry of the version check.
    void ShowTimeCheckFailed();
    // Login buttons: start a login of the kind, the guest button (warning first), the returning
    // player's start button.
    void _Start(const std::string& kind);
    void GuestNoticeCheck();
    void StartLoginObscuredPrefsString();
    void ReSignIn();
    void SignOut();
    void ForgetLoginAndQuit();
    void QuitApp() { Action_ApplicationQuit(); }
    // After a sign-out: once no save is in flight, a new player's record with no ids and no periodic
    // save, and the title as at the first start (the page of the stored login kind, the version
    // check again).
    void BackToTitle();

    // ---- Moving a guest's game to a platform account (from the settings panel) ----
    // Signs in to the platform and asks the server whether the account holds a record, then offers
    // to load it (the guest record is dropped) or to move the guest record onto the account.
    void GuestToGoogle();
    void ChooseLoadPlatformData();
    void ChooseOverwrite();
    void ShowAccountChoice();
    void SignOutAndCloseNotice();

    // True while a request of the start-up waits for its reply (a headless front end lets it arrive
    // before it runs more frames).
    bool isAwaitingServer() const { return awaitingServer_ > 0; }
    // True once the start-up has handed the main screen to play.
    bool isEntered() const { return entered_; }
    // Shows or hides the loading page under the title (the sprite registry's SortLoadingPage).
    static void ShowLoadingPage(bool show);
    // Shows a step of the start-up on the progress bar and its line (a text key, localised here).
    void SetProgress(float bar, std::string_view textKey);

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
    // Pauses combat for a notice or the recovery panel, and counts it.
    void PauseCombat() override;
    // How many times a notice or the recovery panel paused combat (a return from the background
    // leaves combat paused when one did meanwhile).
    int pauseRequests() const { return pauseRequests_; }

    // True once a quit action ran (the front end ends the app).
    bool quitRequested() const { return quitRequested_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void BuildTitle(engine::GameObject* root);
    // The stored language code, or on a first run the device's.
    static void ChooseLanguage();
    void ShowLoginWidgets(bool live);
    // The live login widgets show once both the timed start and a passing version verdict happened,
    // in either order; a stop verdict or a started login hides them all.
    void RefreshLoginWidgets();
    void HideLoginWidgets();
    void StartGuestLogin();
    void OnFirstSignInResult(bool success);
    void OnSignInConfirmed(bool success);
    void OnReSignInResult(bool success);
    void RetrySignIn();
    // Posts one procedure request and fills `out` with its reply; one that cannot be sent is a
    // transport failure.
    engine::Sequence Exchange(platform::Form form, platform::HttpReply& out);
    // The same for a form posted to `path` below the base address.
    engine::Sequence ExchangeAt(std::string_view path, platform::Form form, platform::HttpReply& out);
    // An envelope's save time in either form a date-time reads in, written "yyMMddHHmmss".
    static platform::Result<std::string> SaveTimeText(std::string_view text);
    static void ShowMessage(std::string_view textKey, std::function<void()> yes);

    engine::Sequence VersionCheckRoutine();
    engine::Sequence GoogleLoginRoutine();
    engine::Sequence IdentityWaitRoutine();
    engine::Sequence LoadDataRoutine();
    // The table download's reply into the holders; fails on a reply that does not map.
    platform::Status LoadTables(const std::string& reply);
    // A saved record's envelope becomes the live record; fails on an envelope that does not read.
    platform::Status TakeOverRecord(const std::string& reply);
    // The envelope's record becomes the live one under the given ids, and its save time (as
    // SaveTimeText wrote it) the clock's.
    void AdoptRecord(UserSaveRecord envelope, const std::string& saveTime, std::string userId,
                     std::string userAesId);
    engine::Sequence EnterGameRoutine();

    void BuildMainScreenAndPlay();
    void StartServices();

    // The platform account the switch signed in to: its id and the id's encrypted form.
    struct PlatformAccount {
        std::string id;
        std::string key;
    };
    // What the fetch of the account's record found: a failure (its notice shown), or the account's
    // checked envelope with its save time, or no record.
    struct AccountRecord {
        bool ok = false;
        std::optional<UserSaveRecord> envelope;
        std::string saveTime;
    };
    engine::Sequence GuestToGoogleRoutine();
    engine::Sequence LoadGoogleDataRoutine(std::string logText);
    engine::Sequence OverwriteGoogleDataRoutine(std::string logText);
    engine::Sequence FetchAccountRecord(AccountRecord& out);
    // Posts one of the switch's requests; `passed` false when it failed (transport or a state word;
    // its notice is shown).
    engine::Sequence PostSwitchRequest(std::string_view path, platform::Form form, platform::HttpReply& reply,
                                       bool& passed);
    // The switch's log lines go into the record; gives a copy of the guest record taken after them.
    PlayerSaveData MarkSwitchAttempt(const std::string& logText);
    // The switch is done: the stored login kind is the platform's, the panel and the title show it.
    void TakeAccount();
    // The switch stopped with both records as they were: the platform is signed out, the guest
    // record saved again, and a notice says so; its button lets the guest game go on.
    void ShowSwitchFailed(std::string_view why);
    std::string SwitchLogTime() const;
    engine::Sequence BackToTitleRoutine();

    PlatformAccount account_;
    int pauseRequests_ = 0;
    bool servicesReady_ = false;

    bool quitRequested_ = false;
    bool entered_ = false;
    int awaitingServer_ = 0;
    bool timedStartDone_ = false;
    bool versionPassed_ = false;
    bool versionStopped_ = false;
    bool loginStarted_ = false;
};
