#pragma once
// The game's connection to its server: the settings, the HTTP client polled once a frame, and, when no
// server address is set, the local server started in-process on a free loopback port. It sends the
// player's saves and counts how many went out and how many the server confirmed.
//   ServerLink* link = ServerLink::Create(services, {.settings = LinkSettingsReader::Load(url).Value()});
//   if (!link->Open()) ...;                  // from here PlayerData::Save() reaches the server
//   link->StartSequence(link->TimeCheck());  // sets the server clock
//   ... play ...; link->FinishSaves(scene);  // before quitting

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/scene.h"
#include "engine/singleton.h"
#include "platform/http_client.h"
#include "platform/result.h"
#include "server/link_settings.h"

namespace localserver {
class LocalServer;
}

class ServerLink : public engine::Component, public engine::Singleton<ServerLink> {
  public:
    static constexpr const char* kLocalDatabaseName = "local_server.db";

    struct Options {
        LinkSettings settings;
        // The local server's database and table dump, used only when the base address is empty;
        // empty paths mean the data folder's kLocalDatabaseName and the resources' tables.json.
        std::filesystem::path localDatabase = {};
        std::filesystem::path localTables = {};
        // The transport; a curl client with the settings' time-out when none is given.
        std::shared_ptr<platform::HttpClient> client = {};
    };

    // Adds the link and the duplicate login check (DupleSessionCheck) to `object`; Open starts the link.
    static ServerLink* Create(engine::GameObject* object, Options options);

    // Starts the local server when the base address is empty, makes the settings current for the
    // request forms, polls the client every frame and routes PlayerData's saves here.
    platform::Status Open();
    // The base address requests go to ("http://127.0.0.1:PORT/" for the local server).
    const std::string& BaseUrl() const;
    bool isLocalServer() const { return localServer_ != nullptr; }
    localserver::LocalServer* localServer() const { return localServer_.get(); }
    platform::HttpClient& client() const { return *state_->client; }
    std::chrono::milliseconds timeout() const;

    // Saves posted, and saves whose reply the server confirmed and the clock took in.
    int32_t savesSent() const { return state_->sent; }
    int32_t savesConfirmed() const { return state_->confirmed; }

    // Asks the server for its time and sets the clock from the reply (a network error shows its notice).
    engine::Sequence TimeCheck();
    // Runs frames of zero length until no save is in flight (a pending one included), at most the
    // time-out; for the end of a headless run and for quitting. True when every save finished.
    bool FinishSaves(engine::Scene& scene);

    ~ServerLink() override;

  protected:
    void OnDestroy() override;

  private:
    // What a save in flight needs, kept alive by the save itself should the link go first.
    struct State {
        std::shared_ptr<platform::HttpClient> client;
        int32_t sent = 0;
        int32_t confirmed = 0;
    };
    static engine::Sequence SaveExchange(std::shared_ptr<State> state);

    platform::Status StartLocalServer();

    Options options_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::unique_ptr<localserver::LocalServer> localServer_;
    int pollerId_ = 0;
};
