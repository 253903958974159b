/*
 * Builds a small working game around a server link, and tears down the global state it touched.
 * The constructor goes from the clock and preferences through the player's tables and the
 * interface to the link, which is opened last. A client passed in receives the requests; otherwise
 * a local test server is started and the link takes its settings. Afterwards tests drive
 * everything by running frames, since saves and requests finish over several of them.
 */
#include "tests/server/link_scene.h"

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "shell/clock_panels.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "tests/support/game_services.h"
#include "tests/support/test_folder.h"

namespace linktest {

LinkSettings TestSettings() {
    LinkSettings settings;
    settings.allowedkey = "LINKTESTKEY";
    settings.procedure_script = "linkTestProcedure0001";
    settings.aes_key = "linktest2026abcd";
    settings.server_type = ServerType::Test;
    settings.http_timeout_seconds = 2;
    return settings;
}

LinkScene::LinkScene(std::shared_ptr<platform::HttpClient> client)
    : calendar(platform::DateTime::FromCivil(2026, 12, 30, 18, 0, 0).Value(), 9 * 3600) {
    // GameUtil keeps a pointer to this scene's member, so the destructor has to clear it before
    // the member goes away.
    GameUtil::SetCalendarClock(&calendar);
    Localization::Reset();
    scene.MakeCurrent();
    engine::PlayerPrefs::Open(testsupport::TestArea("server") / "prefs");
    // Scenes share one preferences path, so values left by an earlier test must be cleared.
    engine::PlayerPrefs::DeleteAll();

    testsupport::GameServices services = testsupport::GameServices::Add(scene);
    services.LoadSmallTables();
    player = services.player;
    // A fixed id; the duplicate login check posts it as DeviceID.
    player->deviceId = [] { return std::string("device-7"); };
    items = services.items;
    etc = services.etc;
    dungeons = services.dungeons;

    // Combat only holds the pause flag here; its frame work stays off.
    combat = scene.CreateObject("PlayerCombat")->AddComponent<PlayerCombat>();
    combat->SetEnabled(false);

    engine::GameObject* canvas = scene.CreateObject("Canvas");
    // The HUD's wallet plays its sounds; a language change draws the achievement icons again.
    Sound::Create(canvas);
    SpriteLoader::Create(canvas);
    // The clock writes into the away reward panel, whose OK label follows the language.
    clock = ServerTime::Create(canvas, ClockPanels::Create(canvas, canvas, *services.texts));
    clock->dailyReset = &GameUtil::DailyReset;  // as the server's build step links it
    init = GameInitialize::Create(canvas);
    init->FirstLoginScreen->SetActive(false);
    cover = DBConnectBlack::Create(canvas);
    notice = Notice::Create(canvas);
    ReActUI::Create(canvas);
    player->DefaultUserDataLoad(false);
    player->SetUserIds("player-1", "aes-player-1");

    // The client is moved here, so the branch below has to ask `options.client`; the parameter is
    // empty from now on.
    ServerLink::Options options{.settings = TestSettings(), .client = std::move(client)};
    if (options.client) {
        // The .invalid domain is reserved and never resolves, so a request that slipped past the
        // scripted client would reach no host.
        options.settings.server_url_test = "http://fake.invalid/";
    } else {
        server = std::make_unique<testsupport::TestServer>(
            testsupport::TestServer::Options{.tables = testsupport::TestServer::SmallTables(),
                                             .settings = TestSettings(),
                                             .clock = {}});
        // Replaces the settings as a whole, because the server's own copy carries the address it
        // can be reached at.
        options.settings = server->Settings();
    }
    link = ServerLink::Create(services.object, std::move(options));
    const auto opened = link->Open();
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed open is
    // recorded and the test carries on.
    EXPECT_TRUE(opened.Ok()) << opened.Error();
}

LinkScene::~LinkScene() {
    GameUtil::SetCalendarClock(nullptr);
    Localization::Reset();
}

void LinkScene::RunFrames(int count) {
    // Each frame advances the scene by 0.025 s, so 40 frames make one second of game time however
    // long they really take.
    for (int i = 0; i < count; ++i) scene.Frame(kFrame);
}

bool LinkScene::SaveAndWait() {
    player->Save();
    // Gives false if saving is still going on after RunUntil's default limit of ten seconds of
    // wall time.
    return RunUntil([this] { return !player->isSaving(); });
}

std::string LinkScene::TitleNoticeText() const {
    return init->_Notice->activeSelf() ? init->Notice_text->text : std::string();
}

}  // namespace linktest
