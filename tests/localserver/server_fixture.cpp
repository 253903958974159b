/*
 * Turns the tests' calls into real HTTP form posts to a server running inside the test process.
 * Save adds its fields and hands over to Procedure, which goes through Post to PostRaw, where the
 * form is encoded and sent. SetUp clears the database files and sets the clock before the server
 * starts, while RestartServer alone keeps both. The server reads its time through a callback, so
 * SetNow works without a restart.
 */
#include "server_fixture.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "tests/support/test_folder.h"

namespace localserver_test {

std::string ServerFixture::EncodeForm(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        for (const std::string* part : {&name, &value}) {
            // The bytes must be unsigned: isalnum is undefined for negative values other than EOF,
            // and a negative char would print as more than two hex digits. A blank becomes %20,
            // not a plus sign.
            for (unsigned char c : *part) {
                if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                    body += static_cast<char>(c);
                } else {
                    // Room for the percent sign, two digits and the closing zero.
                    char escaped[4];
                    std::snprintf(escaped, sizeof escaped, "%%%02X", c);
                    body += escaped;
                }
            }
            // Compares addresses, not texts, so a field whose value equals its name still gets one
            // equals sign.
            if (part == &name) body += '=';
        }
    }
    return body;
}

void ServerFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    db_path_ = (testsupport::TestArea("localserver") / (std::string(test->test_suite_name()) + "." + test->name() + ".db")).string();
    // The -wal and -shm files belong to the database beside them, so leftovers of an earlier run
    // must go with it. Removing a file that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db_path_ + suffix);
    SetNow(std::chrono::sys_days(std::chrono::year(2026) / 12 / 30) + std::chrono::hours(9));
    RestartServer();
}

void ServerFixture::TearDown() {
    server_.reset();
}

void ServerFixture::RestartServer() {
    // Ends the old server before the new one is built, so two never hold the database at once.
    server_.reset();
    localserver::LocalServerOptions options;
    options.db_path = db_path_;
    options.tables_path = TablesPath();
    options.settings = {kAccessWord, kScript, kAesKey};
    options.clock = [this] { return now_.load(); };
    server_ = std::make_unique<localserver::LocalServer>(std::move(options));
    ASSERT_TRUE(server_->Start(0)) << server_->Error();
}

HttpReply ServerFixture::PostRaw(const std::string& path, const Fields& fields) {
    // A client for each call lets several threads post at once, and the port is read anew because
    // it may change with a restart.
    httplib::Client client(localserver::LocalServer::kHost, server_->Port());
    auto result = client.Post(("/" + path).c_str(), EncodeForm(fields), "application/x-www-form-urlencoded");
    if (!result) return {};
    return {result->status, result->body};
}

HttpReply ServerFixture::Post(const std::string& path, const Fields& fields) {
    Fields all{{"allowedkey", kAccessWord}};
    all.insert(all.end(), fields.begin(), fields.end());
    return PostRaw(path, all);
}

HttpReply ServerFixture::Procedure(const std::string& operation, const Fields& fields) {
    Fields all{{"bundlecode", "100"}, {"servertype", "Test"}, {"FTYPE", operation}};
    all.insert(all.end(), fields.begin(), fields.end());
    return Post(ProcedurePath(), all);
}

std::string ServerFixture::Envelope(const std::string& user_id, const std::string& aes,
                                    const std::string& save_time, const std::string& daily_reset,
                                    const std::string& video_time) {
    nlohmann::ordered_json envelope;
    // Insertion order is kept, so equal arguments give identical text, which the save tests
    // compare byte for byte.
    envelope["BlockUser"] = false;
    envelope["UserID"] = user_id;
    envelope["AES_UserID"] = aes;
    envelope["SaveDateTime"] = save_time;
    envelope["data"]["moneyStr"] = "1000000000000000000000000000000";
    envelope["data"]["DailyReset_DateTime"] = daily_reset;
    envelope["data"]["dr_dailyVideoLastWatchTime"] = video_time;
    envelope["data"]["EquipArray"] = {1, 0, 0, 2};
    envelope["data"]["isTutorial"] = true;
    return envelope.dump(4);
}

HttpReply ServerFixture::Save(const std::string& user_id, const std::string& aes,
                              const std::string& userdata) {
    return Procedure("SAVE", {{"USERDATA", userdata},
                              {"UserID", user_id},
                              {"AES_UserID", aes},
                              {"HighScore", "42"},
                              {"NickName", "Tester"},
                              {"DeviceID", "device-1"}});
}

}  // namespace localserver_test
