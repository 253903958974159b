/*
 * Checks the table download, the server's clock reply, the version reply and the refusal to start
 * with a bad table dump. Expected tables come from parsing the same dump file in the test, so the
 * server's output is held against a second reading of it. Most tests post through the fixture's
 * server; two load a file of their own, one straight into TableDump and one into a separate
 * server.
 */
#include "server_fixture.h"

#include "localserver/table_dump.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace localserver_test {
namespace {

using Json = nlohmann::ordered_json;

// The position in this list is the number in the PATH_ field and the place the table must have in
// the reply.
const char* const kTableNames[] = {"ACHIEVEMENT_LIST", "BUFF_LIST",  "DUNGEON_LIST",  "ENEMY_NORMAL",
                                   "ENEMY_STAGEBOSS",  "EQUIP_ITEM", "SHOPCARD_LIST", "ATTEND"};

Fields TablePaths() {
    Fields fields;
    // The bound has to match the length of kTableNames: the first field is PATH_0 with
    // ACHIEVEMENT_LIST, the last PATH_7 with ATTEND.
    for (int i = 0; i < 8; ++i) fields.emplace_back("PATH_" + std::to_string(i), kTableNames[i]);
    return fields;
}

class TablesAndClockTest : public ServerFixture {};

TEST_F(TablesAndClockTest, TableDownloadHoldsTheEightTablesInRequestOrder) {
    Json dump = Json::parse(std::ifstream(TablesPath()));
    HttpReply reply = Procedure("LOADDB", TablePaths());
    ASSERT_EQ(reply.status, 200);
    // Json is the ordered kind here, so the loop below walks the tables as the reply lists them.
    // The library's default type would sort them by name and hide a wrong order.
    Json tables = Json::parse(reply.body);
    ASSERT_EQ(tables.size(), 8u);
    int position = 0;
    for (const auto& [name, rows] : tables.items()) {
        EXPECT_EQ(name, kTableNames[position++]);
        EXPECT_EQ(rows, dump[name]);
    }
    // The developer viewer's parser answers the same dump, and its size in bytes.
    EXPECT_EQ(Post("PHP/DB_PARSE/DB.php", TablePaths()).body, reply.body);
    EXPECT_EQ(Post("PHP/PacketSizeChecker.php", TablePaths()).body, std::to_string(reply.body.size()));
}

// Each table comes back compact, its texts escaped as the JSON library writes them, whatever blanks
// the file has; tables keep the order asked and a repeated member keeps its last value.
TEST_F(TablesAndClockTest, TablesComeBackCompactAsTheJsonLibraryWritesThem) {
    const std::string path = DbPath() + ".pretty.json";
    // The file spells é as an escape, which the library writes back as plain UTF-8, while the
    // control character 1 stays an escape and the slash stays bare. Copying the file's text with
    // the blanks removed would therefore not pass.
    std::ofstream(path) << "{\n  \"B\" : [ {\"t\": \"a\\\"b\\\\c\\u00e9\\t\\u0001/\", \"n\": [ -3, 2.5, 0, true, false, null ] },\n"
                           "    { \"o\": { \"deep\": [ [ ], { } ] } } ],\n"
                           "  \"A\": [],\n  \"C\": [1],\n  \"C\": [2, 3]\n}\n";
    const Json dump = Json::parse(std::ifstream(path));
    const localserver::TableDump tables = localserver::TableDump::Load(path);
    // C is asked for first and so comes first, with the second of its two values. The unknown name
    // leaves no trace, and the empty table A is still listed.
    EXPECT_EQ(tables.Select({"C", "B", "missing", "A"}),
              R"({"C":[2,3],"B":)" + dump["B"].dump() + R"(,"A":[]})");
}

TEST_F(TablesAndClockTest, TablesTheDumpLacksAreLeftOut) {
    EXPECT_EQ(
        Procedure("LOADDB", {{"PATH_0", "BUFF_LIST"}, {"PATH_1", "NO_SUCH_TABLE"}, {"PATH_2", "ATTEND"}})
            .body,
        R"({"BUFF_LIST":[{"IndexOfList":0,"objectName":"buff_0"},{"IndexOfList":1,"objectName":"buff_1"},)"
        R"({"IndexOfList":2,"objectName":"buff_2"}],"ATTEND":[{"info":"first","list":[]},)"
        R"({"info":"live","list":[]}]})");
    // With no path fields at all the reply is an empty object, not an error.
    EXPECT_EQ(Procedure("LOADDB").body, "{}");
}

TEST_F(TablesAndClockTest, TimeCheckIsTheServerClockInUtc) {
    // Besides an ordinary hour, the cases take the first second of a year, where each part of the
    // time must keep its zeros, and the last second of a leap day.
    const struct {
        std::chrono::sys_days day;
        std::chrono::seconds time;
        const char* text;
    } cases[] = {
        {std::chrono::year(2026) / 12 / 30, std::chrono::hours(9), "261230090000"},
        {std::chrono::year(2027) / 1 / 1, std::chrono::seconds(0), "270101000000"},
        {std::chrono::year(2028) / 2 / 29, std::chrono::seconds(23 * 3600 + 59 * 60 + 59), "280229235959"},
    };
    for (const auto& c : cases) {
        SetNow(c.day + c.time);
        EXPECT_EQ(Procedure("TimeCheck").body, c.text);
    }
}

TEST_F(TablesAndClockTest, VersionCheckAnswersNoStateWord) {
    std::string reply = Procedure("VersionCheck").body;
    for (const char* word :
         {"UdateReqire", "SERVERFIX", "AREADYBANUSER", "SessionExpire", "PASSbutUdateReqire"}) {
        // Searches the whole reply, so a state word buried inside longer text fails the test as
        // well.
        EXPECT_EQ(reply.find(word), std::string::npos) << word;
    }
}

TEST_F(TablesAndClockTest, ServerDoesNotStartWithABrokenTableDump) {
    std::string broken = DbPath() + ".tables.json";
    // The cases range from an empty file to text after the object, a raw byte that is not UTF-8
    // and an escape for half a surrogate pair. In the last one a good table comes first, so the
    // error has to name the one that is wrong.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {"\"text\"", "not a JSON object"},
        {"{\"BUFF_LIST\": [", "not a JSON object"},
        {R"({"BUFF_LIST": []} [])", "not a JSON object"},
        {"{\"BUFF_LIST\": [\"\xff\"]}", "not a JSON object"},
        {R"({"BUFF_LIST": ["\udc00"]})", "not a JSON object"},
        {R"({"BUFF_LIST": 5})", "table BUFF_LIST is not an array"},
        {R"({"ATTEND": [], "BUFF_LIST": {}})", "table BUFF_LIST is not an array"},
    };
    for (const auto& c : cases) {
        std::ofstream(broken) << c.text;
        localserver::LocalServerOptions options;
        // The fixture's own server is still running on its database, so this one gets a different
        // path.
        options.db_path = DbPath() + ".other";
        options.tables_path = broken;
        options.settings = {kAccessWord, kScript, kAesKey};
        localserver::LocalServer server(options);
        EXPECT_FALSE(server.Start(0)) << c.text;
        // The error must name the file as well as the reason.
        EXPECT_NE(server.Error().find(broken), std::string::npos) << server.Error();
        EXPECT_NE(server.Error().find(c.reason), std::string::npos) << server.Error();
    }
}

}  // namespace
}  // namespace localserver_test
