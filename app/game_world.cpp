/*
 * Assembles the whole game and answers what a front end asks of it. Create makes the world and
 * runs Build, which goes step by step: data folder, clock and server, then device and account,
 * then the scene and its panels, with later steps taking objects made by earlier ones; the first
 * failure stops it with a reason. A front end then steps the scene, may wait for server replies or
 * ask for the next tap point, and ends with Shutdown. Build fills link_, init_, combat_ and
 * player_, so the tap, wait and report methods need a world on which it succeeded.
 */
#include "app/game_world.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include "app/embedded_server.h"
#include "app/run_clock.h"
#include "combat/combat_build.h"
#include "combat/player_combat.h"
#include "engine/link.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "growth/enhance_system.h"
#include "growth/growth_build.h"
#include "growth/growth_layout.h"
#include "platform/device.h"
#include "platform/desktop_shell.h"
#include "platform/device_id.h"
#include "platform/file_analytics.h"
#include "platform/local_sign_in.h"
#include "platform/system_calendar_clock.h"
#include "server/game_util_clock.h"
#include "server/link_settings_reader.h"
#include "server/server_build.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "shell/dialog.h"
#include "shell/re_act_ui.h"
#include "shell/shell_build.h"
#include "shell/shell_layout.h"
#include "shop/shop_build.h"
#include "shop/shop_layout.h"
#include "social/social_build.h"
#include "social/social_layout.h"
#include "startup/analytics_hub.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "startup/game_setting.h"
#include "startup/startup_build.h"
#include "startup/startup_layout.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/state_build.h"

// Sections: the process-wide quit request, making the world, the data folder, the build steps in
// layer order, what the front ends ask of the running game.

namespace {

constexpr engine::Vector2 kCanvasCentre{360, 640};
constexpr engine::Vector2 kCanvasSize{720, 1280};
// On the field, between the monsters, clear of every button.
constexpr engine::Vector2 kFieldTap{460, 620};
constexpr std::chrono::milliseconds kReplyPause{1};
constexpr const char* kFreshFolderPrefix = "idlethrow-run-";

// The signal handler only sets this flag and quitRequested reads it, so saving and teardown happen
// in the normal loop and not inside a handler. It belongs to the process, not to one world, and
// nothing here clears it.
std::atomic<bool> quitSignalled{false};

void OnQuitSignal(int /*signal*/) {
    quitSignalled = true;
}

// A folder of its own for a headless run, so it never touches the player's game.
platform::Result<std::filesystem::path> FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / kFreshFolderPrefix).string() + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return platform::Fail("cannot make a folder for the run");
    return std::filesystem::path(pattern);
}

// The preferences keep the second copy of the device id, beside the id file.
platform::DeviceId::Copy DeviceIdCopy() {
    static constexpr std::string_view kCopyKey = "device_id";
    return {
        .read = [] { return engine::PlayerPrefs::GetString(kCopyKey); },
        .write =
            [](const std::string& id) {
                engine::PlayerPrefs::SetString(kCopyKey, id);
                return engine::PlayerPrefs::Save();
            },
    };
}

// The panels take their layouts as read: a broken layout file stops the start before they are built.
platform::Status CheckPanelLayouts() {
    for (const std::string* error :
         {&ShellLayout::Loaded().Error(), &StartupLayout::Loaded().Error(), &GrowthLayout::Loaded().Error(),
          &SocialLayout::Loaded().Error(), &ShopLayout::Loaded().Error()}) {
        if (!error->empty()) return platform::Fail(*error);
    }
    return {};
}

}  // namespace

// ---- Making the world ---------------------------------------------------------------------------------

void GameWorld::QuitOnSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

GameWorld::GameWorld(const CommandLine& line)
    : standInDesktop_(std::make_unique<platform::StandInDesktopShell>(
          [](const std::string& text) { engine::Log::Info(text); })),
      desktop_(standInDesktop_.get()) {
    scene_.MakeCurrent();
    engine::Random::InitState(line.seed);
}

GameWorld::~GameWorld() {
    Shutdown();
    // GameUtil still points at clock_, which dies with this object. Shutdown has to come first, as
    // it still uses the clock.
    GameUtil::SetCalendarClock(nullptr);
}

GameWorld::RunFolder::~RunFolder() {
    std::error_code ignored;
    // Only FreshFolder's path is stored here, so a folder named by --data-dir or the player's own
    // is left alone. The error code form reports a failed removal without an exception, which must
    // not leave a destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

platform::Result<std::unique_ptr<GameWorld>> GameWorld::Create(const CommandLine& line) {
    std::unique_ptr<GameWorld> world(new GameWorld(line));
    if (const auto built = world->Build(line); !built) return platform::Fail(built.Error());
    return world;
}

// A folder given on the command line wins in any mode; otherwise a window uses the device's own
// folder and the other modes a fresh one that runFolder_ deletes later.
platform::Status GameWorld::OpenDataFolder(const CommandLine& line) {
    if (!line.dataDir.empty()) {
        dataFolder_ = line.dataDir;
    } else if (line.mode == CommandLine::Mode::Window) {
        auto folder = platform::Device::DataFolder();
        if (!folder) return platform::Fail("no data folder: " + folder.Error());
        dataFolder_ = folder.Value();
    } else {
        auto folder = FreshFolder();
        if (!folder) return platform::Fail(folder.Error());
        dataFolder_ = folder.Value();
        runFolder_.path = dataFolder_;
    }
    std::error_code error;
    std::filesystem::create_directories(dataFolder_, error);
    if (error || !std::filesystem::is_directory(dataFolder_)) {
        return platform::Fail("cannot make the data folder " + dataFolder_.string() +
                              (error ? ": " + error.message() : std::string()));
    }
    // The device's preferences (login kind, language, potion switches) live beside its id.
    engine::PlayerPrefs::Open(dataFolder_);
    return {};
}

// ---- The build steps ------------------------------------------------------------------------------------

platform::Status GameWorld::Build(const CommandLine& line) {
    if (auto opened = OpenDataFolder(line); !opened) return opened;
    auto settings = LinkSettingsReader::Load(line.serverUrl);
    if (!settings) return platform::Fail(settings.Error());
    const bool stepped = line.mode != CommandLine::Mode::Window || line.steppedClock;
    clock_ = std::make_unique<RunClock>(platform::SystemCalendarClock(), dataFolder_, stepped);
    GameUtil::SetCalendarClock(clock_.get());
    // Start writes the embedded server's address into these settings, which ServerBuild is given
    // further down, so both cases go on the same way. The lambda keeps a plain pointer to the
    // clock, so clock_ must outlive the server's use of it.
    if (settings.Value().BaseUrl().empty()) {
        auto started = EmbeddedServer::Start(settings.Value(), dataFolder_,
                                             [clock = clock_.get()] { return clock->ServerNow(); });
        if (!started) return platform::Fail(started.Error());
        server_ = std::move(started.Value());
    }
    auto device = platform::DeviceId::Open(dataFolder_, DeviceIdCopy());
    if (!device) return platform::Fail("no device id: " + device.Error());
    if (!device.Value().Warning().empty()) engine::Log::Warning("device id: " + device.Value().Warning());
    if (device.Value().Made()) {
        engine::Log::Error(
            "no device id was kept in the id file or the preferences; a new one makes this "
            "device a new player");
    }
    auto account = platform::LocalSignIn::Open(dataFolder_);
    if (!account) return platform::Fail("no local account: " + account.Error());
    signIn_ = std::make_shared<platform::LocalSignIn>(std::move(account.Value()));
    analytics_ =
        std::make_unique<platform::FileAnalytics>(dataFolder_ / platform::FileAnalytics::kFileName, *clock_);

    engine::GameObject* services = scene_.CreateObject("GameServices");
    services->AddComponent<RunClockTicker>()->clock = clock_.get();
    engine::GameObject* canvas = scene_.CreateObject("Canvas");
    canvas->transform().SetPosition(kCanvasCentre);
    canvas->transform().SetSize(kCanvasSize);
    layers_ = UiLayers::Create(canvas);
    if (auto layouts = CheckPanelLayouts(); !layouts) return layouts;

    // State goes first because steps below take its player record and recovery object. The shell
    // comes next, as its clock goes to the server build and its HUD and texts to combat and
    // start-up.
    const StateBuild::Made state = StateBuild::Build(services, layers_.overlays);
    player_ = state.player;
    const ShellBuild::Made shell = ShellBuild::Build(services, layers_, *state.recovery);
    auto server = ServerBuild::Build(services, shell.clock, {.settings = settings.Value()}, *state.recovery);
    if (!server) return platform::Fail(server.Error());
    // From here on Shutdown has something to do; while link_ is null it returns at once.
    link_ = server.Value().link;
    // Copies the id, since `device` is gone when Build returns and this function can be called
    // later.
    player_->deviceId = [id = device.Value().Value()] { return id; };
    auto combat = CombatBuild::Build(layers_, *player_, *shell.hud, *shell.texts);
    if (!combat) return platform::Fail(combat.Error());
    combat_ = combat.Value().combat;
    // The quit, openUrl and setClipboard callbacks capture the world, not the current desktop:
    // desktop_ is read at each call, so a later UseDesktop takes effect.
    StartupBuild::Services startup{
        .signIn = signIn_,
        .deviceId = device.Value().Value(),
        .quit = [this] { quit_ = true; },
        .openUrl = [this](const std::string& url) { desktop_->OpenUrl(url); },
        .setClipboard = [this](const std::string& text) { desktop_->SetClipboardText(text); },
        .analytics = analytics_.get(),
        // The headless player signs in as a guest as soon as the title lets her.
        .autoLogin = line.mode == CommandLine::Mode::Window ? std::string() : GameInitialize::kLoginGuest,
    };
    const StartupBuild::Made entry =
        StartupBuild::Build(layers_, std::move(startup),
                            {*shell.hud, *shell.texts, *combat_, *combat.Value().worldBossTab, *server.Value().toast,
                             *state.recovery, *player_, *combat.Value().mainCamera});
    init_ = entry.init;
    setting_ = entry.setting;
    init_->projectVersion = IDLETHROW_VERSION;
    // Growth and start-up stand side by side: each gets what it needs of the other from here.
    const GrowthBuild::Made growth = GrowthBuild::Build(layers_, *combat.Value().heroine, entry.logEvent);
    init_->links.codexInit = growth.initCodexDetail;
    SocialBuild::Build(layers_, *init_, *shell.hud, *shell.texts, *server.Value().clock, *player_);
    ShopBuild::Build(layers_, {}, *init_, *setting_, *shell.texts);

    // Checked last, when each builder has had its chance to set its links. The names are joined
    // into one message, such as "a, b", so that all gaps show at once.
    const std::vector<std::string> unset = engine::LinkBase::UnsetLinks();
    if (!unset.empty()) {
        std::string names;
        for (const std::string& name : unset) names += (names.empty() ? "" : ", ") + name;
        return platform::Fail("the game is not fully assembled; unset links: " + names);
    }
    return {};
}

// ---- What the front ends ask ---------------------------------------------------------------------------

engine::Vector2 GameWorld::fieldTapPoint() const {
    return kFieldTap;
}

// Gives the field point until the boss retry button has been in view for kRetryAfterSeconds, then
// the button's centre once. If a call first sees it at 10 s, the field is tapped until 10 +
// kRetryAfterSeconds. Call it once per tap, as it keeps the time of first sight in retrySeenAt_.
engine::Vector2 GameWorld::NextTapPoint() {
    const engine::GameObject* retry = combat_->pivot_BOSS_RetryBtn;
    if (retry == nullptr || !retry->activeInHierarchy()) {
        retrySeenAt_.reset();
        return fieldTapPoint();
    }
    const float now = engine::Time::time();
    if (!retrySeenAt_) retrySeenAt_ = now;
    if (now - *retrySeenAt_ < kRetryAfterSeconds) return fieldTapPoint();
    // Starts the wait afresh, so a button that stays up after the tap is not tapped again straight
    // away.
    retrySeenAt_.reset();
    return retry->transform().worldRect().center();
}

bool GameWorld::BuyCheapestUpgrade() {
    return EnhanceSystem::Required().BuyCheapestAffordable();
}

// Runs frames of zero length until nothing that blocks the game is pending, so replies are handled
// while simulated time stands still. The limit is one link timeout in real time, after which it
// returns with replies possibly still outstanding.
void GameWorld::WaitForReplies() {
    const auto until = std::chrono::steady_clock::now() + link_->timeout();
    const auto waiting = [this] {
        return init_->isAwaitingServer() || (DBConnectBlack::Covered() && link_->client().InFlight() > 0);
    };
    while (waiting() && std::chrono::steady_clock::now() < until) {
        link_->client().AwaitReply(kReplyPause);
        scene_.Frame(0);
    }
}

// Goes on past WaitForReplies until no request is in flight at all, with Poll in place of frames,
// so the scene does not run meanwhile. The second wait has its own deadline, so the two together
// can take about two timeouts.
void GameWorld::WaitForEveryReply() {
    WaitForReplies();
    platform::HttpClient& client = link_->client();
    const auto until = std::chrono::steady_clock::now() + link_->timeout();
    while (client.InFlight() > 0 && std::chrono::steady_clock::now() < until) {
        client.AwaitReply(kReplyPause);
        client.Poll();
    }
}

bool GameWorld::isTalking() const {
    return Dialog::Required().isCoPlay;
}

void GameWorld::Report(platform::Json& out) const {
    out["entered"] = init_->isEntered();
    const PlayerSaveData& data = player_->saveData();
    out["stage"] = data.stage;
    out["HigherStage"] = data.HigherStage;
    out["kills"] = data.KillEnemyCount;
    out["gold"] = data.gold;
    out["GetGold"] = data.GetGold;
    out["saves_requested"] = player_->SaveRequestCount();
    out["saves_sent"] = link_->savesSent();
    out["saves_confirmed"] = link_->savesConfirmed();
    out["levels"] = {{"Level_dmg", data.Level_dmg},
                     {"Level_rate", data.Level_rate},
                     {"Level_cri", data.Level_cri},
                     {"Level_crid", data.Level_crid},
                     {"Level_totalD", data.Level_totalD}};
}

bool GameWorld::quitRequested() const {
    // Three sources can end the game: the quit callback given to start-up, a signal, or ReActUI,
    // which is asked only when the first two are false.
    return quit_ || quitSignalled || ReActUI::Required().isQuitRequested();
}

void GameWorld::Pause(bool paused) {
    setting_->OnApplicationPause(paused);
}

void GameWorld::UseDesktop(platform::DesktopShell* desktop) {
    desktop_ = desktop != nullptr ? desktop : standInDesktop_.get();
}

void GameWorld::Shutdown() {
    // A window's Run calls this and so does the destructor; shutDown_ lets only the first call do
    // the work.
    if (shutDown_ || link_ == nullptr) return;
    shutDown_ = true;
    // The save on quitting (not before the record is entered, nor while a notice holds combat), then
    // the last save must reach the server before the process ends. A world whose assembly stopped
    // before the start-up was built has no quit save.
    if (AnalyticsHub* hub = AnalyticsHub::Instance()) hub->OnApplicationQuit();
    // Must come after the quit hook, or the save it asks for would not be waited for.
    link_->FinishSaves(scene_);
    engine::PlayerPrefs::Save();
    clock_->Keep();
}
