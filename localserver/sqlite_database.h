#pragma once
// One SQLite connection in WAL mode, with its prepared statements kept for reuse.

#include "localserver/sqlite_statement.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    SqliteStatement& Statement(std::string_view sql);
    // Resets every statement handed out since the last call, so that none holds a read open
    // across a commit.
    void ResetStatements();
    std::int64_t Changes() const;
    bool InTransaction() const;

    // Copies what the WAL holds into the database file, as far as it can without waiting for
    // anyone; false when another checkpoint is under way or it failed (the WAL keeps it all).
    bool Checkpoint();
    // Calls `committed` with the number of frames in the WAL after each commit, in the
    // committing thread, instead of checkpointing every thousand frames there.
    void OnCommit(std::function<void(int wal_frames)> committed);

  private:
    // Looks statements up by the SQL text without making a string of it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>, TextHash, std::equal_to<>> statements_;
    std::vector<SqliteStatement*> handed_out_;
    std::function<void(int)> committed_;
};

}  // namespace localserver
