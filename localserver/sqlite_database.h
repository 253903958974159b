#pragma once
// One SQLite connection in WAL mode, with its prepared statements kept for reuse.

#include "localserver/sqlite_statement.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace localserver {

class SqliteDatabase {
  public:
    // Opens (creating when needed) the file; throws std::runtime_error when it cannot.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs SQL that takes no parameters (schema, pragmas).
    void Execute(const std::string& sql);
    // The statement for this SQL, prepared once, reset and ready for bindings.
    SqliteStatement& Statement(const std::string& sql);
    // Resets every kept statement, so that none holds a read open across a commit.
    void ResetStatements();
    std::int64_t Changes() const;

  private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

}  // namespace localserver
