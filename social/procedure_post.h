#pragma once
// Posts a request form to the game server's procedure endpoint through the scene's server link, for
// the social panels' exchanges. Without a link the call completes at once as a transport failure.

#include <memory>

#include "platform/http_client.h"

class ProcedurePost {
  public:
    static std::shared_ptr<platform::HttpCall> Send(const platform::Form& form);
};
