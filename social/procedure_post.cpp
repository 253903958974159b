/*
 * Looks the server link up anew for each request and posts the form through its client. Either way
 * the caller gets a call object to wait on; without a link it is already completed, with ok false
 * and status 0.
 */
#include "social/procedure_post.h"

#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"

std::shared_ptr<platform::HttpCall> ProcedurePost::Send(const platform::Form& form) {
    ServerLink* link = ServerLink::Instance();
    if (link == nullptr) {
        auto failed = std::make_shared<platform::HttpCall>();
        failed->Complete({.ok = false, .status = 0, .body = {}, .error = "no server link in the scene"});
        return failed;
    }
    return link->client().Post(GameUtil::MakeServerUrl(NetConst::PHP_PROCEDURE()), form);
}
