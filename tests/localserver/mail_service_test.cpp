/*
 * Exercises the mailbox operations on a running server: MailPush stores one JSON mail for a player
 * key, GetMailList returns the box or the word "empty", and MailRemove claims the named mails
 * together. Most tests push first, then try a change and list the box again, so a refusal is
 * judged by what is left and not just by the reply. One test writes straight into the database
 * file to get a mail past the checks in MailPush.
 */
#include "server_fixture.h"

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace localserver_test {
namespace {

using Json = nlohmann::ordered_json;

// With a non-empty index this is a mail that the server accepts, so a test can spoil one thing at
// a time. The keys are spelled as the server expects them, "mailMassage" included.
Json Mail(const std::string& index, const std::string& gift = "ACTION_DIA_120") {
    return {{"mailIndex", index},
            {"mailName", "Gift " + index},
            {"type", 1},
            {"mailMassage", "Thanks"},
            {"dateTime", "12/30/2026 09:00:00"},
            {"GiftAction", gift},
            {"SaveInfo", index + "/Item/" + gift + "/Thanks/12/30/2026 09:00:00"}};
}

class MailTest : public ServerFixture {
  protected:
    // The mail is passed as text, not as Json, so that tests can send input that does not parse.
    HttpReply Push(const std::string& aes, const std::string& mail) {
        return Procedure("MailPush", {{"AES_UserID", aes}, {"mail", mail}, {"MAILBOX_FORM", "{}"}});
    }
    std::string List(const std::string& aes) {
        return Procedure("GetMailList", {{"AES_UserID", aes}, {"MAILBOX_FORM", "{}"}}).body;
    }
    // The claim-all form: index and save text per mail, then the count.
    HttpReply Remove(const std::string& aes, const std::vector<std::string>& indexes) {
        Fields fields{{"AES_UserID", aes}};
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            fields.emplace_back("mailIndex_" + std::to_string(i), indexes[i]);
            fields.emplace_back("savedata_" + std::to_string(i), indexes[i] + "/Item");
        }
        fields.emplace_back("AddFieldCount", std::to_string(indexes.size()));
        return Procedure("MailRemove", fields);
    }
    std::vector<std::string> Indexes(const std::string& aes) {
        std::string list = List(aes);
        // The word "empty" is not JSON and would make parse throw.
        if (list == "empty") return {};
        std::vector<std::string> indexes;
        Json box = Json::parse(list);
        for (const auto& mail : box["mailbox"]) indexes.push_back(mail["mailIndex"]);
        return indexes;
    }
};

TEST_F(MailTest, AnEmptyBoxSaysEmpty) {
    EXPECT_EQ(List("aes-1"), "empty");
}

TEST_F(MailTest, PushedMailsAreListedInArrivalOrderWithTheirFields) {
    // Deliberately out of sorted order, so a list sorted by index would fail.
    for (const char* index : {"9_Purchase_1", "1_Purchase_9", "5_Purchase_5"}) {
        EXPECT_EQ(Push("aes-1", Mail(index).dump(4)).status, 200);
    }
    EXPECT_EQ(Push("aes-2", Mail("7_Purchase_7").dump(4)).body, "mail_push_complete");

    Json box = Json::parse(List("aes-1"));
    ASSERT_EQ(box["mailbox"].size(), 3u);
    EXPECT_EQ(box["mailbox"][0], Mail("9_Purchase_1"));
    EXPECT_EQ(box["mailbox"][2]["mailIndex"], "5_Purchase_5");
    EXPECT_EQ(Indexes("aes-2"), std::vector<std::string>{"7_Purchase_7"});
}

// Each spoiled mail has an index of its own, so none is refused merely as a duplicate. The one
// real duplicate repeats the mail pushed first.
TEST_F(MailTest, PushRefusesWhatIsNotANewMail) {
    Push("aes-1", Mail("1_Purchase_1").dump());
    Json no_index = Mail("");
    Json text_type = Mail("2_Purchase_2");
    text_type["type"] = "Item";
    Json unknown_type = Mail("3_Purchase_3");
    unknown_type["type"] = 7;
    Json no_save_info = Mail("4_Purchase_4");
    no_save_info.erase("SaveInfo");
    Json unnamed = Mail("5_Purchase_5");
    unnamed["extra"] = "x";
    Json nested = Mail("6_Purchase_6");
    nested["GiftAction"] = Json::array({"ACTION_DIA_120"});
    std::string deep = Mail("7_Purchase_7").dump();
    // Position 1 is just after the opening brace, so the text stays valid JSON with 100000 nested
    // arrays. A parser that recursed once per level could run out of stack on it.
    deep.insert(1, "\"extra\":" + std::string(100000, '[') + std::string(100000, ']') + ",");
    for (const std::string& mail :
         {std::string("not json"), Mail("1_Purchase_1").dump(), no_index.dump(), text_type.dump(),
          unknown_type.dump(), no_save_info.dump(), unnamed.dump(), nested.dump(), deep}) {
        EXPECT_NE(Push("aes-1", mail).body, "mail_push_complete") << mail.substr(0, 60);
    }
    EXPECT_EQ(Indexes("aes-1"), std::vector<std::string>{"1_Purchase_1"});
}

TEST_F(MailTest, AMailKeptBeforeTheseChecksThatFailsThemIsLeftOutOfTheList) {
    Push("aes-1", Mail("good").dump());
    {
        // What an earlier server stored as it came.
        sqlite3* db = nullptr;
        // A second connection to the file that the running server uses, closed again before the
        // server is asked for the list.
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        std::string deep =
            "{\"mailIndex\":\"deep\",\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
        // The JSON contains no single quotes, so it can stand inside the SQL text as it is.
        std::string sql =
            "INSERT INTO mails (aes, mail_index, mail) VALUES ('aes-1', 'deep', '" + deep + "')";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    EXPECT_EQ(Indexes("aes-1"), std::vector<std::string>{"good"});
    EXPECT_EQ(Remove("aes-1", {"good"}).body, "mail_pull_complete");
    // The stored bad row does not count: a box holding nothing else reads as empty.
    EXPECT_EQ(List("aes-1"), "empty");
}

// Naming nothing succeeds and removes nothing. A repeated index fails the whole claim, as does an
// index that is not in the player's own box.
TEST_F(MailTest, RemoveTakesAllNamedMailsOrNone) {
    const struct {
        const char* what;
        std::vector<std::string> named;
        bool removed;
    } cases[] = {
        {"one mail", {"b"}, true},
        {"every mail", {"a", "b", "c"}, true},
        {"nothing named", {}, true},
        {"one unknown among known", {"a", "zzz", "c"}, false},
        {"the same mail twice", {"a", "a"}, false},
        {"another player's mail", {"a", "other"}, false},
    };
    int player = 0;
    for (const auto& c : cases) {
        // A fresh pair of players per case.
        std::string mine = "aes-" + std::to_string(++player);
        std::string theirs = "other-" + std::to_string(player);
        for (const char* index : {"a", "b", "c"}) Push(mine, Mail(index).dump());
        Push(theirs, Mail("other").dump());

        HttpReply reply = Remove(mine, c.named);
        EXPECT_EQ(reply.status, 200) << c.what;
        std::vector<std::string> left = Indexes(mine);
        if (c.removed) {
            EXPECT_EQ(reply.body, "mail_pull_complete") << c.what;
            // Naming one mail leaves 3 - 1 = 2, and naming none leaves all 3.
            EXPECT_EQ(left.size(), 3 - c.named.size()) << c.what;
        } else {
            EXPECT_NE(reply.body, "mail_pull_complete") << c.what;
            // For {"a", "zzz", "c"} the known "a" comes before the unknown one and must still be
            // in the box.
            EXPECT_EQ(left, (std::vector<std::string>{"a", "b", "c"})) << c.what;
        }
        EXPECT_EQ(Indexes(theirs), std::vector<std::string>{"other"}) << c.what;
    }
}

// Looking for the mail and deleting it must act as one step. If two claims could both find it
// before either deleted it, both would report success and the gift would be paid twice.
TEST_F(MailTest, AMailClaimedFromManyConnectionsAtOnceIsPaidOutOnce) {
    Push("aes-1", Mail("a").dump());
    // Atomic because the claiming threads increment it at the same time.
    std::atomic<int> completed{0};
    std::vector<std::thread> claims;
    for (int i = 0; i < 8; ++i) {
        claims.emplace_back([&] {
            if (Remove("aes-1", {"a"}).body == "mail_pull_complete") ++completed;
        });
    }
    for (auto& claim : claims) claim.join();
    EXPECT_EQ(completed.load(), 1);
    EXPECT_EQ(List("aes-1"), "empty");
}

TEST_F(MailTest, RemoveWithABadCountIsABadRequest) {
    Push("aes-1", Mail("a").dump());
    // The count "2" announces a second mail that the form does not carry.
    for (const char* count : {"", "-1", "x", "2", "101"}) {
        HttpReply reply = Procedure("MailRemove", {{"AES_UserID", "aes-1"},
                                                   {"mailIndex_0", "a"},
                                                   {"savedata_0", "a/Item"},
                                                   {"AddFieldCount", count}});
        EXPECT_EQ(reply.status, 400) << count;
    }
    // The form named "a" correctly each time, yet a bad count must not remove it.
    EXPECT_EQ(Indexes("aes-1"), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace localserver_test
