#pragma once
// The local game server on a free loopback port for one test, with a fresh database and a table dump
// (the small fixture unless given), and the link settings that reach it.

#include <filesystem>
#include <memory>
#include <string>

#include "localserver/local_server.h"
#include "server/link_settings.h"
#include "tests/support/test_folder.h"

namespace testsupport {

class TestServer {
  public:
    static constexpr const char* kAllowedKey = "ABCDEFGHIJK";
    static constexpr const char* kAesKey = "0123456789abcdef";
    static constexpr const char* kScript = "procedure";
    static std::filesystem::path SmallTables();
    static std::filesystem::path GameTables();

    struct Options {
        std::filesystem::path tables = SmallTables();
        // The access word, script name, pass phrase and time-out the game's link uses; the address is
        // filled in. Empty words take the defaults above.
        LinkSettings settings = {};
        localserver::Clock clock = {};
    };

    TestServer() : TestServer(Options{}) {}
    explicit TestServer(Options options);
    ~TestServer();

    localserver::LocalServer& server() { return *server_; }
    const std::string& BaseUrl() const { return settings_.server_url_test; }
    // The settings of the game's server link: the same words as the server, its address.
    const LinkSettings& Settings() const { return settings_; }
    const std::filesystem::path& database() const { return database_; }

  private:
    TestFolder folder_;
    std::filesystem::path database_;
    std::unique_ptr<localserver::LocalServer> server_;
    LinkSettings settings_;
};

}  // namespace testsupport
