/*
 * Runs a local server in its own folder and keeps link settings that match it. The constructor
 * fills empty words first, copies them to the server options, and takes the address only after the
 * start.
 */
#include "tests/support/test_server.h"

#include <gtest/gtest.h>

namespace testsupport {

std::filesystem::path TestServer::SmallTables() {
    return std::filesystem::path(IDLETHROW_SOURCE_DIR) / "tests/fixtures/tables_small.json";
}

std::filesystem::path TestServer::GameTables() {
    return std::filesystem::path(IDLETHROW_SOURCE_DIR) / "data/tables.json";
}

// folder_ is declared first, so it exists before the database path is built and is deleted after
// the server object is gone.
TestServer::TestServer(Options options)
    : folder_("server"), database_(folder_ / "server.db"), settings_(std::move(options.settings)) {
    if (settings_.allowedkey.empty()) settings_.allowedkey = kAllowedKey;
    if (settings_.procedure_script.empty()) settings_.procedure_script = kScript;
    if (settings_.aes_key.empty()) settings_.aes_key = kAesKey;
    localserver::LocalServerOptions serverOptions;
    serverOptions.db_path = database_.string();
    serverOptions.tables_path = options.tables.string();
    serverOptions.settings = {settings_.allowedkey, settings_.procedure_script, settings_.aes_key};
    // Without a clock from the test, the one in the server options stays.
    if (options.clock) serverOptions.clock = std::move(options.clock);
    server_ = std::make_unique<localserver::LocalServer>(std::move(serverOptions));
    EXPECT_TRUE(server_->Start(0)) << server_->Error();
    settings_.server_type = ServerType::Test;
    settings_.server_url_test = server_->BaseUrl();
}

TestServer::~TestServer() {
    server_->Stop();
}


}  // namespace testsupport
