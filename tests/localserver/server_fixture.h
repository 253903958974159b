#pragma once
// Starts a local server on a free loopback port with a fresh database, a settable clock and the
// tiny table dump of this folder, and posts forms to it as the game would.

#include "localserver/local_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace localserver_test {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    int status = 0;  // 0 when the request got no answer
    std::string body;
};

class ServerFixture : public ::testing::Test {
  public:
    static constexpr const char* kAccessWord = "TESTACCESSK";
    static constexpr const char* kScript = "TestProcedureScript01";
    static constexpr const char* kAesKey = "abcdefgh12345678";
    static const char* TablesPath() { return LOCALSERVER_TEST_DIR "/tables_fixture.json"; }

    // URL-encodes the fields in order, the way the game's form posts travel.
    static std::string EncodeForm(const Fields& fields);
    // A save envelope the way the client writes it, with the given times.
    static std::string Envelope(const std::string& user_id, const std::string& aes,
                                const std::string& save_time = "12/30/2026 09:15:00",
                                const std::string& daily_reset = "12/30/2026 00:00:00",
                                const std::string& video_time = "ready");

  protected:
    void SetUp() override;
    void TearDown() override;

    // Posts `fields` to the path as they stand (no access word added).
    HttpReply PostRaw(const std::string& path, const Fields& fields);
    // Posts to the path with the access word first, then `fields`.
    HttpReply Post(const std::string& path, const Fields& fields);
    // Posts to the procedure endpoint with the common four fields, then `fields`.
    HttpReply Procedure(const std::string& operation, const Fields& fields = {});
    std::string ProcedurePath() const { return std::string("PHP/") + kScript + ".php"; }

    void SetNow(std::chrono::system_clock::time_point now) { now_ = now; }
    std::chrono::system_clock::time_point Now() const { return now_.load(); }
    const std::string& DbPath() const { return db_path_; }
    localserver::LocalServer& Server() { return *server_; }
    void RestartServer();

    // "SAVE" with the client's field order.
    HttpReply Save(const std::string& user_id, const std::string& aes, const std::string& userdata);

  private:
    std::atomic<std::chrono::system_clock::time_point> now_;
    std::string db_path_;
    std::unique_ptr<localserver::LocalServer> server_;
};

}  // namespace localserver_test
