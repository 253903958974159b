// Ten simulated minutes of play against the local server started in-process, the way the headless
// front end runs: every periodic save reaches the server and is confirmed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "combat/combat_effects_scene.h"
#include "combat/combat_effects_values.h"
#include "combat/combat_scene.h"
#include "combat/combat_scene_values.h"
#include "combat/player_combat.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "server/game_util_server.h"
#include "server/link_settings_reader.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "server/user_data_forms.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/player_save_json.h"
#include "state/table_loader.h"

namespace {

constexpr int kFramesPerSecond = 40;
constexpr int kRunSeconds = 600;
constexpr float kStep = 1.0f / kFramesPerSecond;

std::filesystem::path RunFolder() {
    const char* root = std::getenv("IDLETHROW_TEST_TMP");
    std::filesystem::path dir = root ? root : std::filesystem::temp_directory_path();
    dir /= "e2e";
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(PeriodicSaveRun, TenMinutesOfPlaySaveEveryMinuteAndTheServerKeepsTheLastRecord) {
    engine::Resources::SetFolder(std::string(IDLETHROW_SOURCE_DIR) + "/data");
    engine::PlayerPrefs::Open(RunFolder());
    // The shipped settings, with no server address: the link starts the local server itself.
    auto settings = LinkSettingsReader::Load({}, [](std::string_view) { return std::nullopt; });
    ASSERT_TRUE(settings.Ok()) << settings.Error();
    ASSERT_TRUE(settings.Value().BaseUrl().empty());

    engine::Scene scene;
    scene.MakeCurrent();
    engine::GameObject* services = scene.CreateObject("GameServices");
    PlayerData* player = services->AddComponent<PlayerData>();
    auto* items = services->AddComponent<ItemTable>();
    auto* etc = services->AddComponent<ETCTable>();
    auto* dungeons = services->AddComponent<DungeonTable>();
    Sound::Create(services);
    SpriteLoader::Create(services);
    std::vector<AttendData> attendance;
    const auto dump = engine::Resources::LoadText("tables.json");
    ASSERT_TRUE(dump.has_value());
    ASSERT_TRUE(TableLoader::LoadDumpText(*dump, {*items, *etc, *dungeons, attendance}).Ok());

    engine::GameObject* canvas = scene.CreateObject("Canvas");
    const auto values = CombatSceneValues::Load();
    ASSERT_TRUE(values.Ok()) << values.Error();
    PlayerCombat* combat = CombatScene::Build(canvas, values.Value()).combat;
    ReActUI::Create(canvas);
    const auto effects = CombatEffectsSceneValues::Load();
    ASSERT_TRUE(effects.Ok()) << effects.Error();
    CombatEffectsScene::Build(canvas, effects.Value(), player);
    ServerTime::Create(canvas);
    GameInitialize* init = GameInitialize::Create(canvas);
    init->FirstLoginScreen->SetActive(false);
    DBConnectBlack::Create(canvas);
    Notice::Create(canvas);

    const std::filesystem::path database = RunFolder() / "periodic_save_run.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
    ServerLink* link =
        ServerLink::Create(services, {.settings = settings.Value(), .localDatabase = database});
    ASSERT_TRUE(link->Open().Ok());
    ASSERT_TRUE(link->isLocalServer());
    EXPECT_EQ(link->BaseUrl().rfind("http://127.0.0.1:", 0), 0u) << link->BaseUrl();

    player->DefaultUserDataLoad(false);
    player->SetUserIds("e2e-player", "e2e-aes-player");
    combat->InitPlayerCombat();
    link->StartSequence(link->TimeCheck());
    player->SaveInterval = NetConst::DefaultSaveInterval;

    for (int frame = 0; frame < kRunSeconds * kFramesPerSecond; ++frame) scene.Frame(kStep);
    ASSERT_TRUE(link->FinishSaves(scene));

    EXPECT_GE(link->savesSent(), kRunSeconds / static_cast<int>(NetConst::DefaultSaveInterval));
    EXPECT_EQ(link->savesConfirmed(), link->savesSent());
    EXPECT_FALSE(init->_Notice->activeSelf()) << init->Notice_text->text;
    EXPECT_TRUE(ServerTime::I()->isSet());

    // The server holds the record as it was last sent.
    platform::Form load = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_LOAD);
    load.push_back({"UserID", player->UserID()});
    load.push_back({"AES_UserID", player->UserAESID()});
    const auto call = link->client().Post(GameUtil::MakeServerUrl(NetConst::PHP_PROCEDURE()), load);
    ASSERT_TRUE(platform::Wait(link->client(), *call, std::chrono::seconds(5)));
    const auto envelope = UserDataForms::ParseSaveJson(call->Reply().body);
    ASSERT_TRUE(envelope.Ok()) << envelope.Error();
    EXPECT_EQ(envelope.Value().data.stage, player->saveData().stage);
    EXPECT_EQ(envelope.Value().data.gold, player->saveData().gold);
}

}  // namespace
