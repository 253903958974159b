#include "tests/social/social_server_scene.h"

#include <filesystem>
#include <string>

#include "tests/support/test_folder.h"

namespace socialtest {
namespace {

constexpr const char* kAccessWord = "SOCIALTESTK";
constexpr const char* kScript = "socialTestProcedure01";
constexpr const char* kPassPhrase = "socialtest2026ab";

std::filesystem::path TempDatabase() {
    const std::filesystem::path dir = testsupport::TestArea("social");
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path path =
        dir / (std::string(test->test_suite_name()) + "." + test->name() + ".db");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    return path;
}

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
        localserver::LocalServerOptions options;
        options.db_path = TempDatabase().string();
        options.tables_path = std::string(IDLETHROW_SOURCE_DIR) + "/data/tables.json";
        options.settings = {kAccessWord, kScript, kPassPhrase};
        options.clock = [this] { return serverNow; };
        server = std::make_unique<localserver::LocalServer>(std::move(options));
        EXPECT_TRUE(server->Start(0)) << server->Error();
        settings.server_url_test = server->BaseUrl();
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
    if (server) server->Stop();
}

}  // namespace socialtest
