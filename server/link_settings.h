#pragma once
// The server link's settings: the access word, the procedure script name, the id cipher's pass phrase,
// the two base addresses, the server kind and the request time-out. Read from data/settings.json, then
// the environment (IDLETHROW_SERVER), then the command line; the values are never logged.

#include <string>

#include "server/server_type.h"

struct LinkSettings {
    static constexpr const char* kServerUrlVariable = "IDLETHROW_SERVER";
    static constexpr int kDefaultTimeoutSeconds = 15;

    std::string allowedkey;
    std::string procedure_script;
    std::string aes_key;
    // Each ends with "/"; empty means the local server in-process.
    std::string server_url_live;
    std::string server_url_test;
    ServerType server_type = ServerType::Test;
    int http_timeout_seconds = kDefaultTimeoutSeconds;

    // The base address of the configured server kind.
    const std::string& BaseUrl() const {
        return server_type == ServerType::Live ? server_url_live : server_url_test;
    }
    std::string& BaseUrl() { return server_type == ServerType::Live ? server_url_live : server_url_test; }
};
