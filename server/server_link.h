#pragma once
// The game's connection to its server: the settings and the HTTP client polled once a frame. It posts
// every request, sends the player's saves and counts how many went out and how many the server
// confirmed.
//   ServerLink* link = ServerLink::Create(services, {.settings = LinkSettingsReader::Load(url).Value()});
//   if (!link->Open()) ...;                  // from here PlayerData::Save() reaches the server
//   ... play ...; link->FinishSaves(scene);  // before quitting

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/scene.h"
#include "engine/singleton.h"
#include "platform/http_client.h"
#include "platform/result.h"
#include "server/link_settings.h"
#include "server/save_reply.h"

class ServerLink : public engine::Component, public engine::Singleton<ServerLink> {
  public:
    struct Options {
        // The base address must be set.
        LinkSettings settings;
        // The transport; a curl client with the settings' time-out when none is given.
        std::shared_ptr<platform::HttpClient> client = {};
    };

    // Adds the link and the duplicate login check (DupleSessionCheck) to `object`; Open starts the link.
    static ServerLink* Create(engine::GameObject* object, Options options);

    // Makes the settings current for the request forms, polls the client every frame and routes
    // PlayerData's saves here; fails when no base address is set.
    platform::Status Open();
    // The base address requests go to.
    const std::string& BaseUrl() const;
    platform::HttpClient& client() const { return *state_->client; }
    // Posts a form to `path` below the base address (or to the procedure endpoint) through the scene's
    // link; without a link in the scene the call has already failed.
    static std::shared_ptr<platform::HttpCall> Post(std::string_view path, const platform::Form& form);
    static std::shared_ptr<platform::HttpCall> PostProcedure(const platform::Form& form);
    std::chrono::milliseconds timeout() const;

    // Saves posted, and saves whose reply the server confirmed and the clock took in.
    int32_t savesSent() const { return state_->sent; }
    int32_t savesConfirmed() const { return state_->confirmed; }

    // Asks the server for its time and sets the clock from the reply (a network error shows its notice).
    engine::Sequence TimeCheck();
    // Runs frames of zero length until no save is in flight (a pending one included), at most the
    // time-out for each of the two; for the end of a headless run and for quitting. True when every
    // save finished.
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
        // Kept from one save to the next, so a save reuses their buffers.
        platform::Form saveForm;
        std::string saveUrl;
        SaveReply saveReply;
    };
    static engine::Sequence SaveExchange(std::shared_ptr<State> state);

    Options options_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    int pollerId_ = 0;
};
