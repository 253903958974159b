/*
 * Runs the local game server inside the process: Start fills in its options, starts it and hands
 * back an owner whose destructor stops it.
 */
#include "app/embedded_server.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "localserver/local_server.h"

namespace {

constexpr const char* kTablesResource = "tables.json";

}  // namespace

EmbeddedServer::EmbeddedServer(std::unique_ptr<localserver::LocalServer> server)
    : server_(std::move(server)) {}

EmbeddedServer::~EmbeddedServer() {
    server_->Stop();
}

platform::Result<std::unique_ptr<EmbeddedServer>> EmbeddedServer::Start(LinkSettings& settings,
                                                                        const std::filesystem::path& folder,
                                                                        localserver::Clock clock) {
    localserver::LocalServerOptions options;
    options.db_path = (folder / kDatabaseName).string();
    options.tables_path = (engine::Resources::folder() / kTablesResource).string();
    // An empty clock leaves the options' own default in place.
    if (clock) options.clock = std::move(clock);
    options.settings = {settings.allowedkey, settings.procedure_script, settings.aes_key};
    options.log = [](const std::string& line) { engine::Log::Warning("local server: " + line); };
    auto server = std::make_unique<localserver::LocalServer>(std::move(options));
    if (!server->Start(0)) return platform::Fail("local server: " + server->Error());
    // Port 0 lets the system pick a free port, so the address is known only once Start has
    // succeeded; writing it into the caller's settings is what makes code that reads them later
    // connect here.
    settings.BaseUrl() = server->BaseUrl();
    return std::unique_ptr<EmbeddedServer>(new EmbeddedServer(std::move(server)));
}
