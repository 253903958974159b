#pragma once
// The social test scene joined to a server: a local server on a free loopback port with a clock the
// test sets, or a scripted client when the fault is easier to show with one.

#include <chrono>
#include <memory>

#include "platform/fake_http_client.h"
#include "server/server_link.h"
#include "tests/social/social_test_scene.h"
#include "tests/support/test_server.h"

namespace socialtest {

class SocialServerScene : public SocialTestScene {
  protected:
    // With `client` set, requests go to it instead of the local server.
    explicit SocialServerScene(std::shared_ptr<platform::HttpClient> client = nullptr);
    ~SocialServerScene() override;

    // Runs frames until the condition holds; false when it still fails after `limit` of wall time.
    template <class Condition>
    bool RunUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            scene.Frame(kFrame);
        }
        return true;
    }

    // The local server's clock (UTC).
    std::chrono::system_clock::time_point serverNow = std::chrono::system_clock::now();
    std::unique_ptr<testsupport::TestServer> server;
    ServerLink* link = nullptr;
};

}  // namespace socialtest
