#pragma once
// One prepared SQLite statement: values go in only through bound parameters.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as in SQLite.
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    // Steps once; true while a row is ready to read.
    bool Step();
    // Steps to the end (for statements that return no rows).
    void Run();
    std::string Text(int column) const;
    std::int64_t Integer(int column) const;
    bool IsNull(int column) const;
    // Ready for new bindings; also ends any read the statement still holds open.
    void Reset();

  private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace localserver
