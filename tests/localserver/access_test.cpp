#include "server_fixture.h"

#include "localserver/local_server.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace localserver_test {
namespace {

class AccessTest : public ServerFixture {};

// Every path and operation, each with a form that would change or reveal something.
std::vector<std::pair<std::string, Fields>> EveryRequest(const std::string& procedure) {
    auto op = [&](const char* operation, Fields extra) {
        Fields fields{{"bundlecode", "100"}, {"servertype", "Test"}, {"FTYPE", operation}};
        fields.insert(fields.end(), extra.begin(), extra.end());
        return std::make_pair(procedure, fields);
    };
    Fields save{{"USERDATA", ServerFixture::Envelope("device-1", "aes-1")},
                {"UserID", "device-1"},
                {"AES_UserID", "aes-1"}};
    return {
        op("TimeCheck", {}),
        op("VersionCheck", {}),
        op("LOADDB", {{"PATH_0", "BUFF_LIST"}}),
        op("LOAD", {{"AES_UserID", "aes-1"}}),
        op("SAVE", save),
        op("GetMailList", {{"AES_UserID", "aes-1"}}),
        op("MailPush", {{"AES_UserID", "aes-1"}, {"mail", "{}"}}),
        op("MailRemove", {{"AES_UserID", "aes-1"}, {"AddFieldCount", "0"}}),
        op("ATTENDCHK", {{"AES_UserID", "aes-1"}, {"ATTEND_FORM", "{}"}}),
        op("ATTENDREQUEST", {{"AES_UserID", "aes-1"}, {"userData", "{}"}}),
        op("GETRANK100", {}),
        op("GETPERCENTMY", {{"AES_UserID", "aes-1"}}),
        {"PHP/SetRank.php", {{"AES_UserID", "name_aes-1"}, {"WBscore", "9"}, {"FTYPE", "SETRANK"}}},
        {"PHP/SearchID.php", {{"AES_UserID", "aes-1"}}},
        {"PHP/LOAD.php", {{"AES_UserID", "aes-1"}}},
        {"PHP/OverWriteData.php", {{"Google_ID", "g"}, {"Google_AES_ID", "ga"}, {"AES_UserID", "aes-1"}}},
        {"PHP/UserUnSignDB.php", {{"AES_UserID", "aes-1"}}},
        {"PHP/DupleConnectCheck.php", {{"AES_UserID", "aes-1"}, {"DeviceID", "device-1"}}},
        {"PHP/ToastLogSend.php", {{"projectVersion", "0.1.44"}, {"body", "b"}, {"logType", "t"}}},
        {"PHP/SaleLog.php", {{"projectVersion", "0.1.44"}, {"servertype", "Test"}}},
        {"PHP/DB_PARSE/DB.php", {{"PATH_0", "BUFF_LIST"}}},
        {"PHP/PacketSizeChecker.php", {{"PATH_0", "BUFF_LIST"}}},
    };
}

TEST_F(AccessTest, EveryPathWithoutTheRightAccessWordIsForbiddenAndChangesNothing) {
    Save("device-1", "aes-1", Envelope("device-1", "aes-1", "12/30/2026 08:00:00"));
    const Fields wrong_words[] = {{},
                                  {{"allowedkey", ""}},
                                  {{"allowedkey", "testaccessk"}},
                                  {{"allowedkey", std::string(kAccessWord) + " "}}};
    for (const auto& [path, fields] : EveryRequest(ProcedurePath())) {
        for (const Fields& word : wrong_words) {
            Fields all = word;
            all.insert(all.end(), fields.begin(), fields.end());
            HttpReply reply = PostRaw(path, all);
            EXPECT_EQ(reply.status, 403) << path << " " << EncodeForm(all);
        }
    }
    // The word in the URL instead of the body does not count either.
    EXPECT_EQ(PostRaw(ProcedurePath() + "?allowedkey=" + kAccessWord, {{"FTYPE", "TimeCheck"}}).status, 403);

    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body,
              Envelope("device-1", "aes-1", "12/30/2026 08:00:00"));
    EXPECT_EQ(Procedure("GETRANK100").body, "[]");
    EXPECT_EQ(Procedure("GetMailList", {{"AES_UserID", "aes-1"}}).body, "empty");
}

TEST_F(AccessTest, EveryPathAnswersWithTheRightAccessWord) {
    for (const auto& [path, fields] : EveryRequest(ProcedurePath())) {
        HttpReply reply = Post(path, fields);
        EXPECT_NE(reply.status, 0) << path;
        EXPECT_NE(reply.status, 403) << path;
        EXPECT_NE(reply.status, 404) << path;
        EXPECT_NE(reply.status, 500) << path;
    }
}

TEST_F(AccessTest, UnknownPathsAndOperationsAreRefused) {
    EXPECT_EQ(Post("PHP/Unknown.php", {}).status, 404);
    EXPECT_EQ(Post("PHP/" + std::string(kScript) + "x.php", {{"FTYPE", "TimeCheck"}}).status, 404);
    EXPECT_EQ(Procedure("FIrstSAVE").status, 400);
    EXPECT_EQ(Procedure("timecheck").status, 400);
    EXPECT_EQ(Post(ProcedurePath(), {}).status, 400);
}

TEST_F(AccessTest, FieldsThatAreNotUtf8AreRefusedOnEveryPath) {
    Save("device-1", "aes-1", Envelope("device-1", "aes-1", "12/30/2026 08:00:00"));
    // A stray continuation byte, an overlong "/", a surrogate, a value past U+10FFFF, a cut sequence.
    const std::string bad_texts[] = {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "name\xE2\x82"};
    for (const auto& [path, fields] : EveryRequest(ProcedurePath())) {
        for (const std::string& bad : bad_texts) {
            Fields all = fields;
            all.emplace_back("NickName", "Player" + bad);
            EXPECT_EQ(Post(path, all).status, 400) << path << " " << EncodeForm(all);
            all.back() = {"Nick" + bad, "Player"};
            EXPECT_EQ(Post(path, all).status, 400) << path << " " << EncodeForm(all);
        }
    }
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body,
              Envelope("device-1", "aes-1", "12/30/2026 08:00:00"));
    EXPECT_EQ(Procedure("GETRANK100").body, "[]");

    // Well-formed text of every length passes.
    const std::string good = "\x7F \xC2\x80 \xED\x9F\xBF \xEE\x80\x80 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF";
    EXPECT_EQ(
        Post("PHP/SetRank.php", {{"AES_UserID", good + "_aesA=="}, {"WBscore", "7"}, {"FTYPE", "SETRANK"}})
            .status,
        200);
    EXPECT_EQ(nlohmann::json::parse(Procedure("GETRANK100").body)[0]["nickname"], good);
}

TEST_F(AccessTest, ANicknameThatIsNotUtf8LeavesTheRankingReadable) {
    auto set_rank = [this](const std::string& rank_id, const char* score) {
        return Post("PHP/SetRank.php", {{"AES_UserID", rank_id}, {"WBscore", score}, {"FTYPE", "SETRANK"}})
            .status;
    };
    ASSERT_EQ(set_rank("Alice_aesA==", "5"), 200);
    EXPECT_EQ(set_rank("Bad\xFF_aesB==", "9"), 400);
    HttpReply ranking = Procedure("GETRANK100");
    EXPECT_EQ(ranking.status, 200);
    EXPECT_EQ(ranking.body, R"([{"aes":"","nickname":"Alice","score":5,"rank":1}])");

    // One an earlier server kept is sent with its bad bytes replaced.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO ranks (aes, nickname, score) VALUES ('aesB==', 'Bad\xFF', 9)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ranking = Procedure("GETRANK100");
    EXPECT_EQ(ranking.status, 200);
    EXPECT_EQ(ranking.body,
              "[{\"aes\":\"\",\"nickname\":\"Bad\xEF\xBF\xBD\",\"score\":9,\"rank\":1},"
              "{\"aes\":\"\",\"nickname\":\"Alice\",\"score\":5,\"rank\":2}]");
}

TEST_F(AccessTest, BodiesOverOneMebibyteAreRefused) {
    // Padding in the record's data, which holds the record's own fields.
    auto padded = [](std::size_t size) {
        nlohmann::ordered_json envelope = nlohmann::ordered_json::parse(Envelope("device-1", "aes-1"));
        envelope["data"]["padding"] = std::string(size, 'a');
        return envelope.dump(4);
    };
    std::string envelope = padded(localserver::LocalServer::kMaxBodyBytes);
    HttpReply reply = Save("device-1", "aes-1", envelope);
    EXPECT_EQ(reply.status, 413);
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body, "NEWUSER");

    // Just under the limit still goes through.
    HttpReply fitted = Save("device-1", "aes-1", padded(900 * 1024));
    EXPECT_EQ(fitted.status, 200);
    EXPECT_EQ(fitted.body, "NewUserDataSave");
}

}  // namespace
}  // namespace localserver_test
