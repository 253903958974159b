/*
 * Joins the social scene to a ServerLink that talks to a scripted client or to a local server
 * started here. The constructor chooses the settings, names the player and opens the link; the
 * destructor takes the link down before the server.
 */
#include "tests/social/social_server_scene.h"

namespace socialtest {
namespace {

constexpr const char* kAccessWord = "SOCIALTESTK";
constexpr const char* kScript = "socialTestProcedure01";
constexpr const char* kPassPhrase = "socialtest2026ab";

}  // namespace

SocialServerScene::SocialServerScene(std::shared_ptr<platform::HttpClient> client) {
    LinkSettings settings;
    settings.allowedkey = kAccessWord;
    settings.procedure_script = kScript;
    settings.aes_key = kPassPhrase;
    settings.server_type = ServerType::Test;
    settings.http_timeout_seconds = 2;
    if (client) {
        settings.server_url_test = "http://fake.invalid/";
    } else {
        // The lambda reads serverNow at each call, so a test moves the server's clock by assigning
        // the member.
        server = std::make_unique<testsupport::TestServer>(
            testsupport::TestServer::Options{.tables = testsupport::TestServer::GameTables(),
                                             .settings = settings,
                                             .clock = [this] { return serverNow; }});
        settings = server->Settings();
    }
    player->SetUserIds("player-1", "aes-player-1");
    link =
        ServerLink::Create(scene.CreateObject("ServerLink"),
                           {.settings = settings, .client = client});
    const auto opened = link->Open();
    EXPECT_TRUE(opened.Ok()) << opened.Error();
}

SocialServerScene::~SocialServerScene() {
    // The link's client goes first: its open connections would hold the server's stop.
    scene.Destroy(link->gameObject());
    scene.Frame(0);
    // Does nothing when a scripted client was passed, since no server was created.
    server.reset();
}

}  // namespace socialtest
