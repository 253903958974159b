/*
 * Exercises the SAVE and LOAD procedures over HTTP: what is stored, what is refused and which of
 * two records wins. Most tests save an envelope built by the fixture and load it again, comparing
 * the text byte for byte, so a server that parsed and rewrote the record would fail. Refusal tests
 * first store a good record and then check that it survives each bad save. The order tests also
 * move the fixture's clock, because acceptance depends on the server's time as well as on the date
 * in the record.
 */
#include "server_fixture.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <thread>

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
    // The last line break followed by four blanks and a brace closes "data", since the outer brace
    // stands at column 0. The member therefore lands inside "data", where extra names are allowed.
    // The 1e400 here is part of a string, unlike the bare number refused further down.
    userdata.insert(userdata.rfind("\n    }"),
                    ",\n        \"note\": \"\xED\x95\x9C\xEA\xB8\x80 \\\"quoted\\\" \\u00e9 1e400\"");
    // A player's first stored record is answered with this word; later saves get a JSON reply
    // instead.
    ASSERT_EQ(Save("device-1", "aes-1", userdata).body, "NewUserDataSave");
    EXPECT_EQ(Procedure("LOAD", {{"UserID", "device-1"}, {"AES_UserID", "aes-1"}}).body, userdata);

    // Dated one minute after the first record's default 09:15:00, so it counts as newer and
    // replaces it.
    std::string newer = Envelope("device-1", "aes-1", "12/30/2026 09:16:00");
    Save("device-1", "aes-1", newer);
    EXPECT_EQ(Procedure("LOAD", {{"UserID", "device-1"}, {"AES_UserID", "aes-1"}}).body, newer);
}

TEST_F(SaveTest, PlayerIdsHoldingQuotesAndSqlAreStoredAsPlainText) {
    // The id a%27b travels as a%2527b. Decoding it twice would turn it into a'b, and the load
    // below would then not match.
    const std::string hostile[] = {"x'); DROP TABLE users; --", "\" OR \"1\"=\"1", "a%27b", "Robert'); --\n"};
    for (const std::string& id : hostile) {
        ASSERT_EQ(Save(id, id, Envelope(id, id)).body, "NewUserDataSave") << id;
    }
    // Loading starts after the last id is saved, so an id that damaged the table or overwrote
    // another's row shows up here.
    for (const std::string& id : hostile) {
        EXPECT_EQ(Procedure("LOAD", {{"UserID", id}, {"AES_UserID", id}}).body, Envelope(id, id)) << id;
    }
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "' OR 1=1 --"}}).body, "NEWUSER");
}

TEST_F(SaveTest, SaveReplyEchoesTheClientsOwnTimesAndGivesServerTimeAndMailCount) {
    // Makes the player known, so that the save under test gets the full JSON reply and not the
    // new-user word.
    Save("device-1", "aes-1", Envelope("device-1", "aes-1"));
    Json mail = {{"mailIndex", "1_Purchase_2"},
                 {"mailName", "Gift"},
                 {"type", 1},
                 {"mailMassage", "Thanks"},
                 {"dateTime", "x"},
                 {"GiftAction", "ACTION_DIA_120"},
                 {"SaveInfo", "1_Purchase_2/Item/ACTION_DIA_120/Thanks/x"}};
    Procedure("MailPush", {{"AES_UserID", "aes-1"}, {"mail", mail.dump(4)}, {"MAILBOX_FORM", "{}"}});
    // The server's clock reads 03:04:05 while the save below is dated 12:04:05 on the same day, so
    // a reply that mixed up the two times would not match.
    SetNow(std::chrono::sys_days(std::chrono::year(2027) / 1 / 2) + std::chrono::hours(3) +
           std::chrono::minutes(4) + std::chrono::seconds(5));

    HttpReply reply =
        Save("device-1", "aes-1",
             Envelope("device-1", "aes-1", "01/02/2027 12:04:05", "01/01/2027 00:00:00", "ready"));
    ASSERT_EQ(reply.status, 200);
    // An ordered_json keeps its members as inserted, so comparing the dumped text also fixes their
    // order and the compact form.
    Json expected = {{"ServerTime", "270102030405"},
                     {"SaveDateTime", "01/02/2027 12:04:05"},
                     {"DailyReset_DateTime", "01/01/2027 00:00:00"},
                     {"dr_dailyVideoLastWatchTime", "ready"},
                     {"MailboxCount", 1}};
    EXPECT_EQ(reply.body, expected.dump());
}

// A refused save keeps the stored record and answers with a status the client takes as a failed
// save, never with a save reply.
void ExpectRefused(const HttpReply& reply, const std::string& what) {
    EXPECT_EQ(reply.status, 409) << what;
    // With a start position of 0, rfind can match nowhere but at the beginning, which makes this a
    // prefix test.
    EXPECT_EQ(reply.body.rfind("save refused: ", 0), 0u) << what << ": " << reply.body;
}

// Gives balanced empty arrays: Nested(2) is "[[]]".
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(SaveTest, RecordsThatAreNotTheNamedPlayersEnvelopeAreRefusedAndNotStored) {
    // The record that must survive each case. The bad records carry the same save time unless the
    // time is what is wrong with them, and an equal time is accepted, so age cannot be the reason
    // they are refused.
    Save("device-1", "aes-1", Envelope("device-1", "aes-1"));
    Json no_data = Json::parse(Envelope("device-1", "aes-1"));
    no_data.erase("data");
    Json no_reset = Json::parse(Envelope("device-1", "aes-1"));
    no_reset["data"].erase("DailyReset_DateTime");
    Json numeric_time = Json::parse(Envelope("device-1", "aes-1"));
    numeric_time["SaveDateTime"] = 5;
    Json unnamed_member = Json::parse(Envelope("device-1", "aes-1"));
    unnamed_member["extra"] = "kept?";
    Json text_block = Json::parse(Envelope("device-1", "aes-1"));
    text_block["BlockUser"] = "no";
    std::string twice = Envelope("device-1", "aes-1");
    // Position 1 is just after the opening brace, so UserID appears twice with the same value. A
    // parser that quietly keeps one of them would see nothing wrong, so the repeat itself has to
    // be noticed.
    twice.insert(1, "\"UserID\": \"device-1\",");
    std::string deep = Envelope("device-1", "aes-1");
    // Deep enough that a recursive reader without a depth limit could run out of stack.
    deep.insert(deep.rfind("\n    }"), ",\"deep\": " + Nested(100000));
    std::string just_too_deep = Envelope("device-1", "aes-1");
    // One array more than the six accepted at the end of this test, so the two saves pin the limit
    // from both sides.
    just_too_deep.insert(just_too_deep.rfind("\n    }"), ",\"deep\": " + Nested(7));

    std::string with_half_pair = Envelope("device-1", "aes-1");
    // The record holds the six-character escape, not a raw byte: a low surrogate with no high one
    // before it, which stands for no character.
    with_half_pair.insert(with_half_pair.rfind("\n    }"), ",\"name\": \"\\udc00\"");
    std::string too_big_number = Envelope("device-1", "aes-1");
    // A double ends near 1.8e308, so this is valid JSON grammar whose value cannot be held.
    too_big_number.insert(too_big_number.rfind("\n    }"), ",\"gold\": 1e400");

    // Each case breaks one rule of the envelope. The zero byte is added as a counted string,
    // because a literal would end at it; a server that stopped reading there would take the record
    // as whole.
    const struct {
        const char* what;
        std::string userdata;
    } cases[] = {
        {"not JSON", "NEWUSER"},
        {"a JSON array", "[1,2]"},
        {"another player's envelope", Envelope("device-2", "aes-2")},
        {"another player's id with the poster's key", Envelope("device-2", "aes-1")},
        {"no data member", no_data.dump()},
        {"no daily reset time", no_reset.dump()},
        {"a time that is not text", numeric_time.dump()},
        {"a save time that does not read", Envelope("device-1", "aes-1", "2026-12-30 09:15:00")},
        {"an impossible save time", Envelope("device-1", "aes-1", "02/30/2026 09:15:00")},
        {"a member the envelope does not have", unnamed_member.dump(4)},
        {"a block flag that is text", text_block.dump(4)},
        {"a member named twice", twice},
        {"a member nested 100,000 deep", deep},
        {"a member one level too deep", just_too_deep},
        {"cut short", Envelope("device-1", "aes-1").substr(0, 40)},
        {"text after the envelope", Envelope("device-1", "aes-1") + " {}"},
        {"a zero byte after the envelope", Envelope("device-1", "aes-1") + std::string(1, '\0') + "{}"},
        {"an escape that is half a surrogate pair", with_half_pair},
        {"a number past the range of a double", too_big_number},
    };
    for (const auto& c : cases) {
        ExpectRefused(Save("device-1", "aes-1", c.userdata), c.what);
        // Loading after each case, and not once at the end, ties a lost record to the save that
        // replaced it.
        EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body, Envelope("device-1", "aes-1")) << c.what;
    }
    // Six levels below "data" are still a record.
    std::string deepest = Envelope("device-1", "aes-1");
    deepest.insert(deepest.rfind("\n    }"), ",\"deep\": " + Nested(6));
    EXPECT_EQ(Save("device-1", "aes-1", deepest).status, 200);
    // Every kind of value and escape JSON has.
    std::string varied = Envelope("device-1", "aes-1");
    // The odd spellings matter: 1E+10 or an escaped slash would come back changed if the server
    // wrote the record anew. The two surrogate escapes form a full pair, so they are accepted
    // where the lone half was not.
    varied.insert(varied.rfind("\n    }"),
                  ",\"misc\": [null, -0.5e-3, 1E+10, 0, \"\\u00e9\\ud83d\\ude00\\\"\\n\\/\", \"\xC3\xA9\", {}, []]");
    EXPECT_EQ(Save("device-1", "aes-1", varied).status, 200);
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body, varied);
}

// "12/30/2026 HH:MM:SS", the device's clock and the server's in these tests (a device in UTC).
std::string At(int hours, int minutes, int seconds = 0) {
    char text[32];
    std::snprintf(text, sizeof text, "12/30/2026 %02d:%02d:%02d", hours, minutes, seconds);
    return text;
}

// Uses the same date as At, so equal arguments to both name the same moment in UTC.
std::chrono::system_clock::time_point ServerAt(int hours, int minutes, int seconds = 0) {
    return std::chrono::sys_days(std::chrono::year(2026) / 12 / 30) + std::chrono::hours(hours) +
           std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

TEST_F(SaveTest, AnOlderRecordNeverReplacesANewerOne) {
    // The steps build on each other and must stay in this order. Step two is dated 10:01 against a
    // stored 10:05, so it is refused. In the last three, the server's 10:08:00 is 19:08:00 on the
    // device: 19:08:20 is taken although 19:09:00 is stored, while 19:07:59 lies before that
    // moment and is refused.
    const struct {
        std::chrono::system_clock::time_point arrives;
        std::string save_time;
        bool stored;
    } steps[] = {
        {ServerAt(10, 5), At(10, 5), true},
        {ServerAt(10, 5, 2), At(10, 1), false},  // a late save, overtaken by a newer one
        {ServerAt(10, 5, 3), At(10, 5), true},   // the same second: saves a second apart or less
        {ServerAt(10, 6), "12/29/2026 23:59:59", false},
        // A device in another zone (UTC+9) keeps its order on its own clock.
        {ServerAt(10, 7), "12/30/2026 19:07:00", true},
        {ServerAt(10, 7, 30), "12/30/2026 19:06:59", false},
        // A clock that ran ahead of the server's (frames faster than real time) and was set back to
        // it by the save reply: saves dated from the server's clock on are taken, earlier ones not.
        {ServerAt(10, 8), "12/30/2026 19:09:00", true},
        {ServerAt(10, 8, 1), "12/30/2026 19:08:20", true},
        {ServerAt(10, 8, 2), "12/30/2026 19:07:59", false},
    };
    // Holds the last accepted text, which LOAD must still give after a refused step.
    std::string stored;
    for (const auto& step : steps) {
        SetNow(step.arrives);
        std::string record = Envelope("device-1", "aes-1", step.save_time);
        HttpReply reply = Save("device-1", "aes-1", record);
        if (step.stored) {
            EXPECT_EQ(reply.status, 200) << step.save_time << ": " << reply.body;
            stored = record;
        } else {
            ExpectRefused(reply, step.save_time);
        }
        EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body, stored) << step.save_time;
    }
    // Another player's record is not held back by this one's.
    EXPECT_EQ(Save("device-2", "aes-2", Envelope("device-2", "aes-2", "01/01/2020 00:00:00")).body,
              "NewUserDataSave");
}

TEST_F(SaveTest, ConcurrentSavesOfOnePlayerEndWithTheNewest) {
    constexpr int kSavers = 8;
    constexpr int kSavesEach = 10;
    // Save k is dated k seconds after 08:58:40, all before the server's 09:00; half the savers
    // send theirs newest first.
    SetNow(ServerAt(9, 0));
    // Carries seconds into minutes: k = 0 gives 08:58:40, k = 20 gives 08:59:00 and the last, k =
    // 79, gives 08:59:59.
    auto time_of = [](int k) { return At(8, 58 + (40 + k) / 60, (40 + k) % 60); };
    std::atomic<int> failures{0};
    std::vector<std::thread> savers;
    for (int s = 0; s < kSavers; ++s) {
        savers.emplace_back([&, s] {
            for (int i = 0; i < kSavesEach; ++i) {
                // Gives each save its own k from 0 to 79. Saver 0 sends 0, 8, up to 72; saver 1
                // counts down from 73 to 1.
                int k = (s % 2 == 0 ? i : kSavesEach - 1 - i) * kSavers + s;
                HttpReply reply = Save("device-1", "aes-1", Envelope("device-1", "aes-1", time_of(k)));
                // A 409 is expected here, since a save may be overtaken by a newer one. Anything
                // else counts, including status 0 for a request that got no answer.
                if (reply.status != 200 && reply.status != 409) ++failures;
            }
        });
    }
    for (auto& saver : savers) saver.join();
    EXPECT_EQ(failures.load(), 0);
    // The newest record is k = 79, the first one saver 7 sends, so it has to hold out against
    // saves that arrive after it.
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body,
              Envelope("device-1", "aes-1", time_of(kSavers * kSavesEach - 1)));
}

TEST_F(SaveTest, FormsMissingAFieldAreBadRequests) {
    // The third case names the key but leaves it empty, and the last shows that UserID alone does
    // not identify a player for LOAD.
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
        // A form that lacks a field gets 400, which sets it apart from the 409 of a complete form
        // whose record is refused.
        EXPECT_EQ(reply.status, 400) << c.operation << " " << EncodeForm(c.fields);
    }
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body, "NEWUSER");
}

TEST_F(SaveTest, RecordsOutliveAServerRestart) {
    Save("device-1", "aes-1", Envelope("device-1", "aes-1"));
    // The old server is gone before the new one opens the same path, so the load below has to be
    // answered from the database file.
    RestartServer();
    EXPECT_EQ(Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body, Envelope("device-1", "aes-1"));
}

}  // namespace
}  // namespace localserver_test
