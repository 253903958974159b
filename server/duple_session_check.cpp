#include "server/duple_session_check.h"

#include <array>
#include <string>

#include "engine/log.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "state/player_data.h"

namespace {

constexpr std::array<std::string_view, 3> kFineLogins = {"CreateNewSession", "SessionRefresh",
                                                         "EmptySessionRefresh"};

bool Holds(std::string_view reply, std::string_view word) {
    return reply.find(word) != std::string_view::npos;
}

}  // namespace

platform::Form DupleSessionCheck::MakeForm(std::string_view aesUserId, std::string_view deviceId) {
    return {{std::string(NetConst::PHP_ALLOWEDFIELD), NetConst::PHP_ALLOWEDKEY()},
            {std::string(NetConst::PHP_AES_UserID), std::string(aesUserId)},
            {std::string(NetConst::PHP_AES_DeviceID), std::string(deviceId)}};
}

bool DupleSessionCheck::IsSessionExpired(std::string_view reply) {
    for (std::string_view fine : kFineLogins) {
        if (Holds(reply, fine)) return false;
    }
    return Holds(reply, NetConst::STATE_SessionExpire);
}

void DupleSessionCheck::Check() {
    StartSequence(CheckRoutine());
}

engine::Sequence DupleSessionCheck::CheckRoutine() {
    const PlayerData& player = PlayerData::Required();
    const std::string deviceId = player.deviceId ? player.deviceId() : std::string();
    const platform::HttpReply reply =
        co_await engine::Reply(client().Post(GameUtil::MakeServerUrl(NetConst::PHP_PATH_DB_DUPLECONNECTCHECK),
                                             MakeForm(player.UserAESID(), deviceId)));
    if (!reply.ok) {
        engine::Log::Info("duplicate login check: no answer (" + reply.error + ")");
        co_return;
    }
    if (IsSessionExpired(reply.body)) GameUtil::ShowOtherDeviceLogin();
}
