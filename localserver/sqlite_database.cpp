/*
 * Wraps one SQLite connection: opens it in WAL mode, runs plain SQL, and keeps each prepared
 * statement for reuse under its text. Statements handed out are remembered until ResetStatements
 * closes their reads, which the user of the connection does around the end of a transaction.
 */
#include "localserver/sqlite_database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace localserver {

namespace {

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // The text belongs to the handle, so it is copied before the handle is closed.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error(path + ": cannot open the database: " + message);
    }
    // Another process on the same file (a second server, an inspecting tool) waits its turn.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    Execute("PRAGMA journal_mode=WAL");
    // WAL with NORMAL sync loses no committed data when the process dies, only on power loss.
    Execute("PRAGMA synchronous=NORMAL");
    Execute("PRAGMA foreign_keys=ON");
}

SqliteDatabase::~SqliteDatabase() {
    // The statements go first, because sqlite3_close refuses a connection that still has prepared
    // ones.
    statements_.clear();
    sqlite3_close(db_);
}

void SqliteDatabase::Execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("sqlite: " + text);
    }
}

// The same text gives the same object, reset, so one query cannot be open twice; a second request
// for it ends the first one's reading.
SqliteStatement& SqliteDatabase::Statement(std::string_view sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        std::string text(sql);
        it = statements_.emplace(text, std::make_unique<SqliteStatement>(db_, text)).first;
    } else {
        it->second->Reset();
    }
    handed_out_.push_back(it->second.get());
    return *it->second;
}

void SqliteDatabase::ResetStatements() {
    for (SqliteStatement* statement : handed_out_) statement->Reset();
    handed_out_.clear();
}

bool SqliteDatabase::InTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

bool SqliteDatabase::Checkpoint() {
    // PASSIVE copies what it can without waiting for readers or writers.
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

void SqliteDatabase::OnCommit(std::function<void(int wal_frames)> committed) {
    committed_ = std::move(committed);
    // This hook takes the place of SQLite's automatic checkpoint, so checkpoints are left to the
    // callback. SQLite keeps this object's address, so the object must stay where it is.
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int frames) {
            static_cast<SqliteDatabase*>(self)->committed_(frames);
            return SQLITE_OK;
        },
        this);
}

std::int64_t SqliteDatabase::Changes() const {
    return sqlite3_changes64(db_);
}

}  // namespace localserver
