/*
 * Checks which posted log fields reach the relay_log table. The tests post forms over HTTP through
 * the fixture, then open the server's database file themselves and compare whole rows as text, so
 * a field that is kept by mistake fails the comparison just as a lost one does.
 */
#include "server_fixture.h"

#include <sqlite3.h>

namespace localserver_test {
namespace {

class RelayLogTest : public ServerFixture {
  protected:
    // Every kept log row as "path|fields", read straight from the database.
    std::vector<std::string> KeptRows() {
        sqlite3* db = nullptr;
        // This is a second, read-only connection beside the running server's own. It sees
        // committed rows, so the tests rely on a log being committed by the time its post is
        // answered.
        sqlite3_open_v2(DbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT path || '|' || fields FROM relay_log ORDER BY id", -1, &query,
                           nullptr);
        std::vector<std::string> rows;
        while (sqlite3_step(query) == SQLITE_ROW) {
            // SQLite owns the returned text and may free it at the next step or finalize, so it is
            // copied into a string here.
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
        return rows;
    }
};

TEST_F(RelayLogTest, LogsAreKeptWithoutTheAccessWordOrAnythingThatCarriesAReceipt) {
    Post("PHP/ToastLogSend.php", {{"projectVersion", "0.1.44"},
                                  {"body", "Purchase Product\n[receipt-secret-1]"},
                                  {"logType", "Purchase Product"}});
    Post("PHP/SaleLog.php", {{"projectVersion", "0.1.44"},
                             {"servertype", "Test"},
                             {"SaleLogData", R"({"SalesTotal":1})"},
                             {"TotalSales", "11000"},
                             {"TotalSales Count", "1"},
                             {"SALESDBLOG", "[id][card][time][receipt-secret-2]]"},
                             {"EditorValue", "1"}});
    std::vector<std::string> rows = KeptRows();
    ASSERT_EQ(rows.size(), 2u);
    // The whole body field is gone, not just its receipt line, and the names come out sorted
    // rather than in posting order.
    EXPECT_EQ(rows[0], R"(PHP/ToastLogSend.php|{"logType":"Purchase Product","projectVersion":"0.1.44"})");
    EXPECT_EQ(
        rows[1],
        R"(PHP/SaleLog.php|{"EditorValue":"1","SaleLogData":"{\"SalesTotal\":1}",)"
        R"("TotalSales":"11000","TotalSales Count":"1","projectVersion":"0.1.44","servertype":"Test"})");
    for (const std::string& row : rows) {
        EXPECT_EQ(row.find("receipt-secret"), std::string::npos);
        EXPECT_EQ(row.find(kAccessWord), std::string::npos);
    }
}

TEST_F(RelayLogTest, LogsThatAreNotUtf8AreRefusedAndNotKept) {
    EXPECT_EQ(Post("PHP/ToastLogSend.php", {{"logType", "bad \xFF\xFE text"}}).status, 400);
    // C0 BA is an overlong two-byte spelling of the colon (0x3A), which UTF-8 forbids although the
    // bits decode to a plain character.
    EXPECT_EQ(Post("PHP/SaleLog.php", {{"SalesDateTime", "12/30/2026 \xC0\xBA"}}).status, 400);
    EXPECT_TRUE(KeptRows().empty());
    EXPECT_EQ(Post("PHP/ToastLogSend.php", {{"logType", "\xED\x95\x9C\xEA\xB8\x80"}}).status, 200);
    EXPECT_EQ(KeptRows().at(0), "PHP/ToastLogSend.php|{\"logType\":\"\xED\x95\x9C\xEA\xB8\x80\"}");
}

}  // namespace
}  // namespace localserver_test
