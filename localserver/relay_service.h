#pragma once
// Keeps the text logs and sales statistics the client relays, for the operator. Fields that can
// carry a store receipt ("body", "SALESDBLOG") and the access word are not kept.

#include "localserver/form_request.h"
#include "localserver/reply.h"
#include "localserver/server_store.h"
#include "localserver/time_text.h"

namespace localserver {

class RelayService {
  public:
    RelayService(ServerStore& store, Clock clock) : store_(store), clock_(std::move(clock)) {}

    // Stores the form's other fields under `path`; answers "log saved".
    Reply Keep(const std::string& path, const FormRequest& form);

  private:
    ServerStore& store_;
    Clock clock_;
};

}  // namespace localserver
