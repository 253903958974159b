#include "server_fixture.h"

#include <nlohmann/json.hpp>

namespace localserver_test {
namespace {

using Json = nlohmann::ordered_json;

class SaveTest : public ServerFixture {};

TEST_F(SaveTest, LoadOfAnUnknownPlayerIsNewUser) {
    HttpReply reply = Procedure("LOAD", {{"UserID", "device-1"}, {"AES_UserID", "aes-1"}});
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "NEWUSER");
}

TEST_F(SaveTest, LoadGivesTheSavedTextBackByteForByte) {
    // Unicode, escapes and a long number the server must not reformat.
    std::string userdata = Envelope("device-1", "aes-1");
    userdata.insert(userdata.size() - 2,
                    ",\n    \"note\": \"\xED\x95\x9C\xEA\xB8\x80 \\\"quoted\\\" \\u00e9 1e400\"");
    ASSERT_EQ(Save("device-1", "aes-1", userdata).body, "NewUserDataSave");
    EXPECT_EQ(Procedure("LOAD", {{"UserID", "device-1"}, {"AES_UserID", "aes-1"}}).body, userdata);

    std::string newer = Envelope("device-1", "aes-1", "12/30/2026 09:16:00");
    Save("device-1", "aes-1", newer);
    EXPECT_EQ(Procedure("LOAD", {{"UserID", "device-1"}, {"AES_UserID", "aes-1"}}).body, newer);
}

TEST_F(SaveTest, PlayerIdsHoldingQuotesAndSqlAreStoredAsPlainText) {
    const std::string hostile[] = {"x'); DROP TABLE users; --", "\" OR \"1\"=\"1", "a%27b", "Robert'); --\n"};
    for (const std::string& id : hostile) {
        ASSERT_EQ(Save(id, id, Envelope(id, id)).body, "NewUserDataSave") << id;
    }
    for (const std::string& id : hostile) {
        EXPECT_EQ(Procedure("LOAD", {{"UserID", id}, {"AES_UserID", id}}).body, Envelope(id, id)) << id;
    }
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "' OR 1=1 --"}}).body, "NEWUSER");
}

TEST_F(SaveTest, SaveReplyEchoesTheClientsOwnTimesAndGivesServerTimeAndMailCount) {
    Save("device-1", "aes-1", Envelope("device-1", "aes-1"));
    Json mail = {{"mailIndex", "1_Purchase_2"},
                 {"mailName", "Gift"},
                 {"type", 1},
                 {"mailMassage", "Thanks"},
                 {"dateTime", "x"},
                 {"GiftAction", "ACTION_DIA_120"},
                 {"SaveInfo", "1_Purchase_2/Item/ACTION_DIA_120/Thanks/x"}};
    Procedure("MailPush", {{"AES_UserID", "aes-1"}, {"mail", mail.dump(4)}, {"MAILBOX_FORM", "{}"}});
    SetNow(std::chrono::sys_days(std::chrono::year(2027) / 1 / 2) + std::chrono::hours(3) +
           std::chrono::minutes(4) + std::chrono::seconds(5));

    HttpReply reply =
        Save("device-1", "aes-1",
             Envelope("device-1", "aes-1", "01/02/2027 12:04:05", "01/01/2027 00:00:00", "ready"));
    ASSERT_EQ(reply.status, 200);
    Json expected = {{"ServerTime", "270102030405"},
                     {"SaveDateTime", "01/02/2027 12:04:05"},
                     {"DailyReset_DateTime", "01/01/2027 00:00:00"},
                     {"dr_dailyVideoLastWatchTime", "ready"},
                     {"MailboxCount", 1}};
    EXPECT_EQ(reply.body, expected.dump());
}

TEST_F(SaveTest, RecordsThatAreNotTheNamedPlayersEnvelopeAreRefusedAndNotStored) {
    Save("device-1", "aes-1", Envelope("device-1", "aes-1"));
    Json no_data = Json::parse(Envelope("device-1", "aes-1"));
    no_data.erase("data");
    Json no_reset = Json::parse(Envelope("device-1", "aes-1"));
    no_reset["data"].erase("DailyReset_DateTime");
    Json numeric_time = Json::parse(Envelope("device-1", "aes-1"));
    numeric_time["SaveDateTime"] = 5;

    const struct {
        const char* what;
        std::string userdata;
    } cases[] = {
        {"not JSON", "NEWUSER"},
        {"a JSON array", "[1,2]"},
        {"another player's envelope", Envelope("device-2", "aes-2")},
        {"no data member", no_data.dump()},
        {"no daily reset time", no_reset.dump()},
        {"a time that is not text", numeric_time.dump()},
        {"cut short", Envelope("device-1", "aes-1").substr(0, 40)},
    };
    for (const auto& c : cases) {
        HttpReply reply = Save("device-1", "aes-1", c.userdata);
        EXPECT_EQ(reply.status, 200) << c.what;
        // The client's state check stops at a reply that holds "SERVERFIX".
        EXPECT_EQ(reply.body.rfind("SERVERFIX_", 0), 0u) << c.what;
        EXPECT_EQ(reply.body.find('_', 10), std::string::npos) << c.what;
        EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body, Envelope("device-1", "aes-1")) << c.what;
    }
}

TEST_F(SaveTest, FormsMissingAFieldAreBadRequests) {
    const struct {
        const char* operation;
        Fields fields;
    } cases[] = {
        {"SAVE", {{"UserID", "device-1"}, {"AES_UserID", "aes-1"}}},
        {"SAVE", {{"USERDATA", Envelope("device-1", "aes-1")}, {"UserID", "device-1"}}},
        {"SAVE", {{"USERDATA", Envelope("device-1", "")}, {"AES_UserID", ""}}},
        {"LOAD", {{"UserID", "device-1"}}},
    };
    for (const auto& c : cases) {
        HttpReply reply = Procedure(c.operation, c.fields);
        EXPECT_EQ(reply.status, 400) << c.operation << " " << EncodeForm(c.fields);
    }
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body, "NEWUSER");
}

TEST_F(SaveTest, RecordsOutliveAServerRestart) {
    Save("device-1", "aes-1", Envelope("device-1", "aes-1"));
    RestartServer();
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body, Envelope("device-1", "aes-1"));
}

}  // namespace
}  // namespace localserver_test
