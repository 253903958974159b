#pragma once
// The local game server started inside the game's process when no server address is set: a free
// loopback port, its database in the data folder, the table dump from the resources.

#include <filesystem>
#include <memory>

#include "localserver/time_text.h"
#include "platform/result.h"
#include "server/link_settings.h"

namespace localserver {
class LocalServer;
}

class EmbeddedServer {
  public:
    static constexpr const char* kDatabaseName = "local_server.db";

    // Starts the server on its database kDatabaseName in `folder`, reading the time from `clock` (the
    // system clock when empty), and points `settings` at it.
    static platform::Result<std::unique_ptr<EmbeddedServer>> Start(LinkSettings& settings,
                                                                   const std::filesystem::path& folder,
                                                                   localserver::Clock clock = {});
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    localserver::LocalServer& server() { return *server_; }

  private:
    explicit EmbeddedServer(std::unique_ptr<localserver::LocalServer> server);
    std::unique_ptr<localserver::LocalServer> server_;
};
