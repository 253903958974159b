#include "server/server_link.h"

#include "engine/log.h"
#include "platform/curl_http_client.h"
#include "server/duple_session_check.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_time.h"
#include "state/player_data.h"

namespace {

constexpr std::chrono::milliseconds kFinishPause{1};
// The save in flight and the one asked for meanwhile (sent after its reply) each take at most the
// time-out; the margin covers the frames between them.
constexpr int kSavesToFinish = 2;
constexpr std::chrono::seconds kFinishMargin{1};

}  // namespace

ServerLink* ServerLink::Create(engine::GameObject* object, Options options) {
    auto* link = object->AddComponent<ServerLink>();
    // The duplicate login check posts through the link; the game calls it where it should ask.
    object->AddComponent<DupleSessionCheck>()->client = [link]() -> platform::HttpClient& {
        return link->client();
    };
    link->options_ = std::move(options);
    link->state_->client = link->options_.client
                               ? link->options_.client
                               : std::make_shared<platform::CurlHttpClient>(link->timeout());
    return link;
}

ServerLink::~ServerLink() {
    // The client goes before the local server, so the server is not left waiting on a kept-alive
    // connection as it stops. A save asked for afterwards finds no client and ends.
    state_->client.reset();
}

std::chrono::milliseconds ServerLink::timeout() const {
    return std::chrono::seconds(options_.settings.http_timeout_seconds);
}

platform::Status ServerLink::Open() {
    if (options_.settings.BaseUrl().empty()) return platform::Fail("server link: no server address is set");
    NetConst::settings = options_.settings;
    state_->client =
        options_.client ? options_.client : std::make_shared<platform::CurlHttpClient>(timeout());
    std::shared_ptr<State> state = state_;
    pollerId_ = scene()->AddFramePoller([state] {
        if (state->client) state->client->Poll();
    });
    PlayerData::Required().sendSave = [state] { return SaveExchange(state); };
    return {};
}

std::shared_ptr<platform::HttpCall> ServerLink::Post(std::string_view path, const platform::Form& form) {
    const ServerLink& link = Required();
    if (!link.state_->client) {
        auto failed = std::make_shared<platform::HttpCall>();
        failed->Complete({.ok = false, .status = 0, .body = {}, .error = "the server link is closed"});
        return failed;
    }
    return link.state_->client->Post(GameUtil::MakeServerUrl(path), form);
}

std::shared_ptr<platform::HttpCall> ServerLink::PostProcedure(const platform::Form& form) {
    return Post(NetConst::PHP_PROCEDURE(), form);
}

const std::string& ServerLink::BaseUrl() const {
    return options_.settings.BaseUrl();
}

engine::Sequence ServerLink::SaveExchange(std::shared_ptr<State> state) {
    if (!state->client) co_return;
    GameUtil::WriteRequestForm(state->saveForm, NetConst::PHP_FTYPE_SAVE);
    GameUtil::WriteProcedureUrl(state->saveUrl);
    ++state->sent;
    // The call is held, and its reply read where it lies, for the rest of the exchange.
    const std::shared_ptr<platform::HttpCall> call = state->client->Post(state->saveUrl, state->saveForm);
    co_await engine::Until([&call] { return call->Done(); });
    const platform::HttpReply& reply = call->Reply();
    if (!reply.ok) {
        engine::Log::Warning("save: " + reply.error);
        GameUtil::ShowNetworkError();
        co_return;
    }
    if (GameUtil::CheckServerState(NetConst::STATETOKEN_SAVE, reply.body)) co_return;
    ServerTime& clock = ServerTime::Required();
    if (reply.body != NetConst::STATE_NewUserDataSave) {
        // A reply that is not a save reply (a refusal, garbage) means the record was not stored.
        if (const auto applied = state->saveReply.Read(reply.body, clock); !applied) {
            engine::Log::Error("save: " + applied.Error());
            GameUtil::ShowNetworkError();
            co_return;
        }
    }
    ++state->confirmed;
    clock.GetServerTime();
}

engine::Sequence ServerLink::TimeCheck() {
    const platform::Form form = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_TimeCheck);
    const platform::HttpReply reply = co_await engine::Reply(PostProcedure(form));
    if (!reply.ok) {
        engine::Log::Warning("time check: " + reply.error);
        GameUtil::ShowNetworkError();
        co_return;
    }
    if (const auto set = ServerTime::Required().SetServerTime(reply.body); !set)
        engine::Log::Error(set.Error());
}

bool ServerLink::FinishSaves(engine::Scene& scene) {
    const PlayerData& player = PlayerData::Required();
    const auto until = std::chrono::steady_clock::now() + kSavesToFinish * timeout() + kFinishMargin;
    while (player.isSaving()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        if (state_->client) state_->client->AwaitReply(kFinishPause);
        scene.Frame(0);
    }
    return true;
}

void ServerLink::OnDestroy() {
    if (pollerId_ != 0) scene()->RemoveFramePoller(pollerId_);
    pollerId_ = 0;
}
