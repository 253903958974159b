#include "app/game_world.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "combat/combat_effects_scene.h"
#include "combat/combat_effects_values.h"
#include "combat/combat_scene.h"
#include "combat/combat_scene_values.h"
#include "combat/dungeon_control.h"
#include "combat/dungeon_scene.h"
#include "combat/pet_combat_scene.h"
#include "combat/pet_combat_values.h"
#include "combat/player_skel_contorl.h"
#include "combat/wb_tab.h"
#include "combat/world_boss_scene.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "growth/enhance_system.h"
#include "growth/get_item_popup.h"
#include "growth/growth_scene.h"
#include "platform/device.h"
#include "platform/device_id.h"
#include "platform/local_sign_in.h"
#include "server/game_util_server.h"
#include "server/link_settings_reader.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "server/user_data_forms.h"
#include "shell/dialog.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "shop/offerwall_manager.h"
#include "shop/shop_scene.h"
#include "social/achievement_ui.h"
#include "social/attend_manager.h"
#include "social/mailbox.h"
#include "social/rank.h"
#include "social/social_scene.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "state/aes_text.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/recorvery_system.h"
#include "state/table_loader.h"

namespace {

constexpr const char* kTablesResource = "tables.json";
constexpr engine::Vector2 kCanvasSize{720, 1280};
// On the field, between the monsters, clear of every button.
constexpr engine::Vector2 kFieldTap{460, 620};
constexpr std::chrono::milliseconds kReplyPause{1};

}  // namespace

GameWorld::GameWorld(const CommandLine& line) {
    scene_.MakeCurrent();
    engine::Random::InitState(line.seed);
    // The device's preferences (login kind, language, potion switches) live beside its id.
    engine::PlayerPrefs::Open(DataFolder(line));

    engine::GameObject* services = scene_.CreateObject("GameServices");
    player_ = services->AddComponent<PlayerData>();
    services->AddComponent<ItemTable>();
    services->AddComponent<ETCTable>();
    services->AddComponent<DungeonTable>();
    Sound::Create(services);
    SpriteLoader::Create(services);
    DrawView_Data::Create(services);
    const bool tablesLoaded = LoadTables();

    engine::GameObject* canvas = scene_.CreateObject("Canvas");
    canvas->transform().SetPosition(kCanvasCentre);
    canvas->transform().SetSize(kCanvasSize);
    BuildCombat(canvas);
    DrawView_Data::I()->Register(Notice::Create(canvas)->Group_Notice);
    Dialog::Create(canvas);
    LocalizationUpdateComponentText::Create(canvas);
    ConnectServer(line, services, canvas);
    BuildSocialAndShop(canvas);
    MenuBar::Create(canvas);  // one button per window registered above
    RaiseOverlays(canvas);

    // The scene shows a new player's record until the start-up loads the player's own.
    if (tablesLoaded) player_->DefaultUserDataLoad(false);
    // The window opens straight onto play until its title screen takes the first clicks.
    if (!runsStartup_ && combat_ && tablesLoaded) combat_->InitPlayerCombat();
}

void GameWorld::BuildSocialAndShop(engine::GameObject* canvas) {
    const SocialScene::Components social = SocialScene::Build(canvas, [](bool on) {
        if (DBConnectBlack* cover = DBConnectBlack::I()) cover->Black_Show(on);
    });
    const ShopScene::Components shop = ShopScene::Build(canvas);
    // The menu bar finds windows by their role names.
    social.attendance->Group_DailyGift->SetName("Group_Attend");
    social.rank->pivot->SetName("Group_Rank");
    DrawView_Data* windows = DrawView_Data::I();
    windows->Register(social.achievements->pivot);
    windows->Register(social.attendance->Group_DailyGift);
    windows->Register(social.mailbox->pivot);
    windows->Register(shop.Group_Shop);
    Rank* rank = social.rank;
    windows->Register(rank->pivot, {.show = [rank] { rank->OpenRankPage(); }});

    if (ReActUI* hud = ReActUI::Instance()) {
        Mailbox* mailbox = social.mailbox;
        AchievementUI* achievements = social.achievements;
        hud->links.checkMail = [mailbox] { mailbox->SERVER_MailCheck(); };
        hud->links.initAchievements = [achievements] { achievements->Init(); };
    }
    if (GameInitialize* init = GameInitialize::Instance()) {
        Mailbox* mailbox = social.mailbox;
        AttendManager* attendance = social.attendance;
        OfferwallManager* offerwall = shop.offerwall;
        std::vector<AttendData>* rows = &attendance_;
        if (!init->links.mailCheck) init->links.mailCheck = [mailbox] { mailbox->SERVER_MailCheck(); };
        if (!init->links.attendInit) {
            init->links.attendInit = [attendance, rows] {
                attendance->AttedDataList = *rows;
                attendance->Init_AttendManger();
            };
        }
        if (!init->links.offerwallInit) init->links.offerwallInit = [offerwall] { offerwall->InitPlugin(); };
    }
}

void GameWorld::RaiseOverlays(engine::GameObject* canvas) {
    // Rewards, message boxes, the talk box, the title and the network cover draw over every panel.
    engine::GameObject* overlays[] = {
        GetItemPopup::I() ? GetItemPopup::I()->gameObject() : nullptr,
        Notice::Instance() ? Notice::Instance()->gameObject() : nullptr,
        Dialog::i() ? Dialog::i()->gameObject() : nullptr,
        GameInitialize::Instance() ? GameInitialize::Instance()->gameObject() : nullptr,
        DBConnectBlack::I() ? DBConnectBlack::I()->gameObject() : nullptr,
    };
    for (engine::GameObject* overlay : overlays) {
        // The overlay's own panel under the canvas is the one to move.
        while (overlay != nullptr && overlay->parent() != canvas) overlay = overlay->parent();
        if (overlay != nullptr) overlay->SetAsLastSibling();
    }
}

void GameWorld::LinkWorldBossTab(WB_TAB& tab) {
    tab.links.isGuest = [] {
        const GameInitialize* init = GameInitialize::Instance();
        return init == nullptr || init->loginType == "Guest";
    };
    tab.links.platformUserName = [] {
        const GameInitialize* init = GameInitialize::Instance();
        return init ? init->platformUserName : std::string();
    };
    tab.links.postForm = [](std::string_view path,
                            const platform::Form& form) -> std::shared_ptr<platform::HttpCall> {
        ServerLink* link = ServerLink::Instance();
        return link ? link->client().Post(GameUtil::MakeServerUrl(path), form) : nullptr;
    };
}

void GameWorld::ConnectServer(const CommandLine& line, engine::GameObject* services,
                              engine::GameObject* canvas) {
    ServerTime::Create(canvas);
    GameInitialize* init = GameInitialize::Create(canvas);
    init->links.attendance = &attendance_;
    // The headless player signs in as a guest as soon as the title lets her; the window still opens
    // straight onto play (its tests click the field from the first seconds).
    runsStartup_ = line.mode != CommandLine::Mode::Window;
    if (runsStartup_) {
        init->links.autoLogin = GameInitialize::kLoginGuest;
    } else {
        init->FirstLoginScreen->SetActive(false);
    }
    if (combat_) combat_->links.isFirstLoginScreen = [init] { return init->isFirstLoginScreen(); };
    DBConnectBlack::Create(canvas);

    const auto settings = LinkSettingsReader::Load(line.serverUrl);
    if (!settings) {
        engine::Log::Error("GameWorld: " + settings.Error());
        return;
    }
    ServerLink::Options options{.settings = settings.Value()};
    if (!line.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(line.dataDir, error);
        if (error)
            engine::Log::Error("GameWorld: cannot make the data folder " + line.dataDir + ": " +
                               error.message());
        options.localDatabase = std::filesystem::path(line.dataDir) / ServerLink::kLocalDatabaseName;
    }
    link_ = ServerLink::Create(services, std::move(options));
    if (const auto opened = link_->Open(); !opened) {
        engine::Log::Error("GameWorld: " + opened.Error());
        return;
    }
    const std::string deviceId = DeviceIdOf(line);
    player_->deviceId = [deviceId] { return deviceId; };
    init->links.deviceId = [deviceId] { return deviceId; };
    LinkSignIn(line, *init);
    LinkRecovery(canvas, *init);
    if (runsStartup_) return;
    link_->StartSequence(link_->TimeCheck());
    const auto key = AesText::Encrypt(deviceId, settings.Value().aes_key);
    if (key) player_->SetUserIds(deviceId, key.Value());
    player_->SaveInterval = NetConst::DefaultSaveInterval;
}

void GameWorld::LinkRecovery(engine::GameObject* canvas, GameInitialize& init) {
    RecorverySystem* recovery = RecorverySystem::Create(canvas);
    ServerLink* link = link_;
    GameInitialize* title = &init;
    recovery->links = {
        .text = [](std::string_view key) { return Localization::GetText(key); },
        .parseSave = [](std::string_view text) { return UserDataForms::ParseSaveJson(text); },
        .showMessage =
            [](std::string text, RecorverySystem::Action action) {
                Notice* notice = Notice::Instance();
                if (notice == nullptr) return;
                notice->Set(NoticeType::OneButton, text);
                notice->YES->onClick.RemoveAllListeners();
                if (action) notice->YES->onClick.AddListener(std::move(action));
            },
        .inquiry = {},
        .setNotice =
            [title](std::string text, std::string confirmText, RecorverySystem::Action confirm,
                    std::string exitText, RecorverySystem::Action exit) {
                title->SetNotice(std::move(text), std::move(confirmText), std::move(confirm),
                                 std::move(exitText), std::move(exit));
            },
        .closeNotice = [title] { title->Action_NoticeClose(); },
        .quit = [title] { title->Action_ApplicationQuit(); },
        .pauseCombat = [title] { title->PauseCombat(); },
        .savesSent = [link] { return link->savesSent(); },
        .savesConfirmed = [link] { return link->savesConfirmed(); },
        .showSaveFailed = [] { GameUtil::ShowNetworkError(); },
    };
}

std::filesystem::path GameWorld::DataFolder(const CommandLine& line) {
    if (!line.dataDir.empty()) return line.dataDir;
    const auto folder = platform::Device::DataFolder();
    if (!folder) engine::Log::Error("GameWorld: no data folder: " + folder.Error());
    return folder ? folder.Value() : std::filesystem::path();
}

std::string GameWorld::DeviceIdOf(const CommandLine& line) {
    // The preferences keep the second copy of the id, beside the id file.
    static constexpr std::string_view kCopyKey = "device_id";
    const platform::DeviceId::Copy copy{
        .read = [] { return engine::PlayerPrefs::GetString(kCopyKey); },
        .write =
            [](const std::string& id) {
                engine::PlayerPrefs::SetString(kCopyKey, id);
                return engine::PlayerPrefs::Save();
            },
    };
    const auto device = platform::DeviceId::Open(DataFolder(line), copy);
    if (!device) {
        engine::Log::Error("GameWorld: no device id: " + device.Error());
        return {};
    }
    if (!device.Value().Warning().empty()) engine::Log::Warning("GameWorld: " + device.Value().Warning());
    if (device.Value().Made()) {
        engine::Log::Error("GameWorld: no device id was kept in the id file or the preferences; a new one "
                           "makes this device a new player");
    }
    return device.Value().Value();
}

void GameWorld::LinkSignIn(const CommandLine& line, GameInitialize& init) {
    auto account = platform::LocalSignIn::Open(DataFolder(line));
    if (!account) {
        engine::Log::Error("GameWorld: no local account: " + account.Error());
        return;
    }
    signIn_ = std::make_shared<platform::LocalSignIn>(std::move(account.Value()));
    std::shared_ptr<platform::LocalSignIn> service = signIn_;
    init.links.signIn = {
        .authenticate = [service](std::function<void(bool)> done) { service->Authenticate(done); },
        .isAuthenticated = [service] { return service->isAuthenticated(); },
        .userId = [service] { return service->UserId(); },
        .userName = [service] { return service->UserName(); },
        .signOut = [service] { service->SignOut(); },
    };
}

bool GameWorld::LoadTables() {
    const auto text = engine::Resources::LoadText(kTablesResource);
    if (!text) return false;
    const TableLoader::Targets targets{*ItemTable::Instance(), *ETCTable::Instance(),
                                       *DungeonTable::Instance(), attendance_};
    const platform::Status loaded = TableLoader::LoadDumpText(*text, targets);
    if (!loaded) engine::Log::Error("GameWorld: " + loaded.Error());
    return loaded.Ok();
}

void GameWorld::BuildCombat(engine::GameObject* canvas) {
    const auto values = CombatSceneValues::Load();
    const auto effects = CombatEffectsSceneValues::Load();
    if (!values || !effects) {
        engine::Log::Error("GameWorld: " + (values ? effects.Error() : values.Error()));
        ReActUI::Create(canvas);
        return;
    }
    const CombatScene::Components field = CombatScene::Build(canvas, values.Value());
    combat_ = field.combat;
    // Pets act after the heroine each frame, and are laid out by the first bonus recompute.
    if (const auto pets = PetCombatSceneValues::Load()) {
        PetCombatScene::Build(field.field, pets.Value(), player_);
    } else {
        engine::Log::Error("GameWorld: " + pets.Error());
    }
    ReActUI* hud = ReActUI::Create(canvas);
    CombatEffectsScene::Build(canvas, effects.Value(), player_);
    // The world boss screen needs the rage gauge, background, HUD and pets; the growth panels draw over it.
    WorldBossScene::Components worldBoss{};
    if (const auto worldBossValues = WorldBossSceneValues::Load()) {
        worldBoss = WorldBossScene::Build(canvas, field.field, worldBossValues.Value());
        LinkWorldBossTab(*worldBoss.tab);
    } else {
        engine::Log::Error("GameWorld: " + worldBossValues.Error());
    }
    const GrowthScene::Components growth = GrowthScene::Build(canvas);
    if (PlayerSkelContorl* heroine = worldBoss.heroine) {
        growth.codex->links.wearCostume = [heroine](const std::string& skin) {
            heroine->ApplyNewAttachment(skin);
        };
    }
    if (const auto dungeons = DungeonSceneValues::Load()) {
        DungeonControl* dungeon = DungeonScene::Build(canvas, dungeons.Value(), combat_, hud);
        DrawView_Data::I()->Register(dungeon->pivot);
        MenuBar::KeepAbove(dungeon->pivot);
        hud->links.layoutDungeonCards = [dungeon](int32_t first) { dungeon->Refresh_RecommandStage(first); };
    } else {
        engine::Log::Error("GameWorld: " + dungeons.Error());
    }
    PlayerCombat* combat = combat_;
    hud->links.isCombatPause = [combat] { return combat->isCombatPause; };
    hud->links.isCombatWorldBoss = [combat] { return combat->isCombatWorldBoss; };
    hud->links.autoPotionUse = [combat] { return &combat->AutoPotionUse; };
    combat->links.refreshNewDungeonMarks = [hud] { hud->ReAct_GetNewDungeon(); };
}

engine::Vector2 GameWorld::fieldTapPoint() const {
    return kFieldTap;
}

engine::Vector2 GameWorld::NextTapPoint() {
    const engine::GameObject* retry = combat_ ? combat_->pivot_BOSS_RetryBtn : nullptr;
    if (retry == nullptr || !retry->activeInHierarchy()) {
        retrySeenAt_.reset();
        return fieldTapPoint();
    }
    const float now = engine::Time::time();
    if (!retrySeenAt_) retrySeenAt_ = now;
    if (now - *retrySeenAt_ < kRetryAfterSeconds) return fieldTapPoint();
    retrySeenAt_.reset();
    return retry->transform().worldRect().center();
}

bool GameWorld::BuyCheapestUpgrade() {
    EnhanceSystem* upgrades = EnhanceSystem::Instance();
    return upgrades != nullptr && upgrades->BuyCheapestAffordable();
}

void GameWorld::WaitForStartupReply() {
    const GameInitialize* init = GameInitialize::Instance();
    if (init == nullptr || link_ == nullptr) return;
    const auto until = std::chrono::steady_clock::now() + link_->timeout();
    while (init->isAwaitingServer() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(kReplyPause);
        scene_.Frame(0);
    }
}

bool GameWorld::isTalking() const {
    const Dialog* dialog = Dialog::i();
    return dialog != nullptr && dialog->isCoPlay;
}

void GameWorld::Report(platform::Json& out) const {
    const GameInitialize* init = GameInitialize::Instance();
    out["entered"] = init != nullptr && (init->isEntered() || !init->isFirstLoginScreen());
    const PlayerSaveData& data = player_->saveData();
    out["stage"] = data.stage;
    out["HigherStage"] = data.HigherStage;
    out["kills"] = data.KillEnemyCount;
    out["gold"] = data.gold;
    out["GetGold"] = data.GetGold;
    out["saves_requested"] = player_->SaveRequestCount();
    out["saves_sent"] = link_ ? link_->savesSent() : 0;
    out["saves_confirmed"] = link_ ? link_->savesConfirmed() : 0;
    out["levels"] = {{"Level_dmg", data.Level_dmg},
                     {"Level_rate", data.Level_rate},
                     {"Level_cri", data.Level_cri},
                     {"Level_crid", data.Level_crid},
                     {"Level_totalD", data.Level_totalD}};
}

bool GameWorld::quitRequested() const {
    const ReActUI* hud = ReActUI::Instance();
    return hud != nullptr && hud->isQuitRequested();
}

void GameWorld::Shutdown() {
    // The last save must reach the server before the process ends.
    if (link_) link_->FinishSaves(scene_);
    engine::PlayerPrefs::Save();
}
