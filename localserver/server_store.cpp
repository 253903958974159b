/*
 * Keeps the server's records in one SQLite connection and lets many threads share its commits. A
 * caller's work enters through RunInTurn, which queues it; one thread at a time leads, takes the
 * whole queue and runs it in CommitTurns as a single transaction. The query methods take no lock
 * themselves: they rely on running inside such work, where no other thread uses the connection. A
 * commit hook watches the WAL's length and decides who checkpoints it.
 */
#include "localserver/server_store.h"

namespace localserver {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    aes TEXT PRIMARY KEY,
    userdata TEXT NOT NULL,
    save_time INTEGER,
    saved_at INTEGER);
CREATE TABLE IF NOT EXISTS mails (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    aes TEXT NOT NULL,
    mail_index TEXT NOT NULL,
    mail TEXT NOT NULL,
    UNIQUE (aes, mail_index));
CREATE TABLE IF NOT EXISTS attendance (
    aes TEXT PRIMARY KEY,
    record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ranks (
    aes TEXT PRIMARY KEY,
    nickname TEXT NOT NULL,
    score INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS ranks_by_score ON ranks (score DESC);
CREATE TABLE IF NOT EXISTS sessions (
    aes TEXT PRIMARY KEY,
    device_hash TEXT NOT NULL,
    refreshed_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS displaced_sessions (
    aes TEXT NOT NULL,
    device_hash TEXT NOT NULL,
    PRIMARY KEY (aes, device_hash));
CREATE TABLE IF NOT EXISTS relay_log (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    path TEXT NOT NULL,
    received_at TEXT NOT NULL,
    fields TEXT NOT NULL);
)sql";

// The WAL is checkpointed in the background each time it has grown by this many frames (4 KiB
// pages).
constexpr int kBackgroundCheckpointFrames = 1000;
// Under a steady load the background checkpoints never catch up with the last commit, and the
// WAL starts again from its beginning only after a checkpoint that does: past this many frames
// a commit checkpoints itself.
constexpr int kMostWalFrames = 10000;
// Commits a thread makes in a row for work queued while it committed.
constexpr int kMostCommitsInTurn = 8;

}  // namespace

// db_ is built before checkpointer_, so the file exists and has been put in WAL mode by the time
// the checkpointer gets its path. The hook is set before the schema runs, so those commits are
// watched too.
ServerStore::ServerStore(const std::string& path) : db_(path), checkpointer_(path) {
    db_.OnCommit([this](int wal_frames) {
        if (wal_frames < checkpoint_asked_at_) checkpoint_asked_at_ = 0;  // the WAL started again
        if (wal_frames >= kMostWalFrames) {
            db_.Checkpoint();
        } else if (wal_frames - checkpoint_asked_at_ >= kBackgroundCheckpointFrames) {
            // Moving the mark spaces the requests out: asked at 1000 frames, the next request
            // comes at 2000 or later, not at each commit in between.
            checkpointer_.Request();
            checkpoint_asked_at_ = wal_frames;
        }
    });
    db_.Execute(kSchema);
    // Files from before the record times were kept: their records have none until the next save.
    for (const char* column : {"save_time", "saved_at"}) {
        // A row means the column is there. The look-up is needed because SQLite's ADD COLUMN fails
        // on a column that already exists.
        if (!db_.Statement("SELECT 1 FROM pragma_table_info('users') WHERE name = ?1")
                 .Bind(1, column)
                 .Step()) {
            db_.Execute("ALTER TABLE users ADD COLUMN " + std::string(column) + " INTEGER");
        }
    }
    // The last look-up may still stand on a row; resetting it ends that read before the first
    // transaction.
    db_.ResetStatements();
}

// The thread either leads at once, when no commit is under way, or sleeps until its turn is done
// or it is handed the lead.
void ServerStore::RunInTurn(const std::function<void()>& work) {
    // The turn lives on this thread's stack while the queue holds its address, so this function
    // must not return before the turn has been committed or has failed.
    Turn mine;
    mine.work = &work;
    std::unique_lock lock(queue_mutex_);
    queue_.push_back(&mine);
    // Read and set under one lock, so two threads arriving together cannot both lead.
    bool leads = !committing_;
    committing_ = true;
    lock.unlock();
    while (!leads) {
        // The count is read before the state: a commit that ends after the state was read
        // has changed the count, and the wait returns at once.
        std::uint32_t ended = commits_ended_.load();
        TurnState state = mine.state.load();
        if (state == TurnState::kDone) {
            if (mine.error) std::rethrow_exception(mine.error);
            return;
        }
        leads = state == TurnState::kLeads;
        // Sleeps only while the count still equals the value read above. Each commit wakes all the
        // waiting threads, and those whose turn is still queued come round again.
        if (!leads) commits_ended_.wait(ended);
    }

    // The leading thread is running already: it goes on with the work queued meanwhile, for a
    // few commits, before it hands the next commit to a thread that must first be woken.
    lock.lock();
    for (int commit = 1;; ++commit) {
        std::vector<Turn*> turns;
        // Takes the whole queue and leaves an empty one, so work arriving from now on falls into
        // the next commit.
        turns.swap(queue_);
        lock.unlock();
        // Runs without the lock, so other threads can queue their work during the commit.
        CommitTurns(turns);
        lock.lock();
        // Another thread's turn is not touched once done: the thread may have seen that and gone on.
        for (Turn* turn : turns) turn->state.store(TurnState::kDone);
        // With work still queued after the 8th commit this is false, and the lead passes on, so a
        // steady stream of requests cannot hold this caller forever.
        bool goes_on = !queue_.empty() && commit < kMostCommitsInTurn;
        if (queue_.empty()) {
            // Cleared under the same lock that found the queue empty: a thread queueing later sees
            // no leader and leads itself, so no work is left without one.
            committing_ = false;
        } else if (!goes_on) {
            // The chosen turn stays in the queue and is taken by its own thread's swap.
            // committing_ stays true, so no newcomer leads in between.
            queue_.front()->state.store(TurnState::kLeads);
        }
        lock.unlock();
        // Raised after the states are stored, so a thread woken by the new count finds its turn's
        // new state.
        commits_ended_.fetch_add(1);
        commits_ended_.notify_all();
        if (!goes_on) break;
        lock.lock();
    }
    // This thread's own turn was in the first batch it took, so its outcome has been settled since
    // then; the later commits served others.
    if (mine.error) std::rethrow_exception(mine.error);
}

// Errors are left in the turns and not thrown, so the leader can still mark each turn done and
// pass on the lead.
void ServerStore::CommitTurns(const std::vector<Turn*>& turns) {
    try {
        // IMMEDIATE takes the write lock at the start, so a work that reads first cannot fail
        // later on for want of that lock.
        db_.Statement("BEGIN IMMEDIATE").Run();
        for (Turn* turn : turns) {
            // The savepoint confines a failure to its own work: if the second of three throws, the
            // first and third are still committed.
            db_.Statement("SAVEPOINT turn").Run();
            try {
                (*turn->work)();
                db_.ResetStatements();
                db_.Statement("RELEASE turn").Run();
            } catch (...) {
                turn->error = std::current_exception();
                // Queries the work left on a row are closed before its savepoint is undone.
                db_.ResetStatements();
                // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE then
                // removes it, so the next work does not nest inside it.
                db_.Statement("ROLLBACK TO turn").Run();
                db_.Statement("RELEASE turn").Run();
            }
        }
        db_.Statement("COMMIT").Run();
    } catch (...) {
        // Nothing of the batch is kept: each turn that had not failed already fails with this.
        std::exception_ptr error = std::current_exception();
        try {
            db_.ResetStatements();
            // There may be nothing to undo: BEGIN itself may have failed, or SQLite may have
            // rolled back on its own, and ROLLBACK would then be an error.
            if (db_.InTransaction()) db_.Execute("ROLLBACK");
        } catch (...) {
            // The connection is then unusable and every later request fails: seen, not silent.
        }
        for (Turn* turn : turns) {
            if (!turn->error) turn->error = error;
        }
    }
}

bool ServerStore::HasUserData(const std::string& aes) {
    return db_.Statement("SELECT 1 FROM users WHERE aes = ?1").Bind(1, aes).Step();
}

std::optional<std::string> ServerStore::LoadUserData(const std::string& aes) {
    auto& query = db_.Statement("SELECT userdata FROM users WHERE aes = ?1").Bind(1, aes);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

std::optional<std::optional<RecordTimes>> ServerStore::LoadRecordTimes(const std::string& aes) {
    auto& query = db_.Statement("SELECT save_time, saved_at FROM users WHERE aes = ?1").Bind(1, aes);
    if (!query.Step()) return std::nullopt;
    // An empty inner optional is returned on purpose: std::nullopt would make the outer one empty
    // and report a player without a record.
    if (query.IsNull(0) || query.IsNull(1)) return std::optional<RecordTimes>();
    return RecordTimes{query.Integer(0), query.Integer(1)};
}

// Text and times are replaced in one statement, so the stored times belong to the stored text.
void ServerStore::StoreUserData(const std::string& aes, const std::string& userdata,
                                const RecordTimes& times) {
    db_.Statement(
           "INSERT INTO users (aes, userdata, save_time, saved_at) VALUES (?1, ?2, ?3, ?4) "
           "ON CONFLICT (aes) DO UPDATE SET userdata = excluded.userdata, save_time = excluded.save_time, "
           "saved_at = excluded.saved_at")
        .Bind(1, aes)
        .Bind(2, userdata)
        .Bind(3, times.save_time)
        .Bind(4, times.saved_at)
        .Run();
}

bool ServerStore::DeletePlayer(const std::string& aes) {
    std::int64_t removed = 0;
    for (const char* sql :
         {"DELETE FROM users WHERE aes = ?1", "DELETE FROM mails WHERE aes = ?1",
          "DELETE FROM attendance WHERE aes = ?1", "DELETE FROM ranks WHERE aes = ?1",
          "DELETE FROM sessions WHERE aes = ?1", "DELETE FROM displaced_sessions WHERE aes = ?1"}) {
        db_.Statement(sql).Bind(1, aes).Run();
        // Changes() tells only of the latest statement, so it is added up after each one: a player
        // with nothing but two mails gives 2, hence true.
        removed += db_.Changes();
    }
    return removed > 0;
}

std::int64_t ServerStore::CountMails(const std::string& aes) {
    auto& query = db_.Statement("SELECT COUNT(*) FROM mails WHERE aes = ?1").Bind(1, aes);
    // COUNT gives one row even without mails, so the result of Step needs no check.
    query.Step();
    return query.Integer(0);
}

bool ServerStore::HasMail(const std::string& aes, const std::string& mail_index) {
    return db_.Statement("SELECT 1 FROM mails WHERE aes = ?1 AND mail_index = ?2")
        .Bind(1, aes)
        .Bind(2, mail_index)
        .Step();
}

// The table allows one mail per player and index; SQLite refuses a second, and HasMail tells
// beforehand.
void ServerStore::AddMail(const std::string& aes, const std::string& mail_index, const std::string& mail) {
    db_.Statement("INSERT INTO mails (aes, mail_index, mail) VALUES (?1, ?2, ?3)")
        .Bind(1, aes)
        .Bind(2, mail_index)
        .Bind(3, mail)
        .Run();
}

std::vector<std::string> ServerStore::ListMails(const std::string& aes) {
    auto& query = db_.Statement("SELECT mail FROM mails WHERE aes = ?1 ORDER BY id").Bind(1, aes);
    std::vector<std::string> mails;
    while (query.Step()) mails.push_back(query.Text(0));
    return mails;
}

void ServerStore::RemoveMail(const std::string& aes, const std::string& mail_index) {
    db_.Statement("DELETE FROM mails WHERE aes = ?1 AND mail_index = ?2")
        .Bind(1, aes)
        .Bind(2, mail_index)
        .Run();
}

std::optional<std::string> ServerStore::LoadAttendance(const std::string& aes) {
    auto& query = db_.Statement("SELECT record FROM attendance WHERE aes = ?1").Bind(1, aes);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void ServerStore::StoreAttendance(const std::string& aes, const std::string& record) {
    db_.Statement(
           "INSERT INTO attendance (aes, record) VALUES (?1, ?2) "
           "ON CONFLICT (aes) DO UPDATE SET record = excluded.record")
        .Bind(1, aes)
        .Bind(2, record)
        .Run();
}

// In the update a bare "score" is the stored one: with 500 stored, a new 300 leaves 500, but the
// nickname is replaced all the same.
void ServerStore::KeepBestScore(const std::string& aes, const std::string& nickname, std::int64_t score) {
    db_.Statement(
           "INSERT INTO ranks (aes, nickname, score) VALUES (?1, ?2, ?3) "
           "ON CONFLICT (aes) DO UPDATE SET nickname = excluded.nickname, "
           "score = max(score, excluded.score)")
        .Bind(1, aes)
        .Bind(2, nickname)
        .Bind(3, score)
        .Run();
}

std::vector<RankEntry> ServerStore::TopRanks(std::int64_t limit) {
    auto& query =
        db_.Statement("SELECT nickname, score FROM ranks ORDER BY score DESC, rowid LIMIT ?1").Bind(1, limit);
    std::vector<RankEntry> entries;
    while (query.Step()) {
        RankEntry entry{query.Text(0), query.Integer(1), static_cast<std::int64_t>(entries.size()) + 1};
        // Scores 900, 700, 700, 500 get ranks 1, 2, 2, 4: a tie takes the rank above it, and the
        // next lower score counts from its position again.
        if (!entries.empty() && entries.back().score == entry.score) entry.rank = entries.back().rank;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<RankPlace> ServerStore::PlaceOf(const std::string& aes) {
    auto& own = db_.Statement("SELECT score FROM ranks WHERE aes = ?1").Bind(1, aes);
    if (!own.Step()) return std::nullopt;
    RankPlace place;
    place.score = own.Integer(0);
    auto& counts =
        db_.Statement("SELECT COUNT(*), COALESCE(SUM(score > ?1), 0) FROM ranks").Bind(1, place.score);
    counts.Step();
    place.total_count = counts.Integer(0);
    // The sum counts the strictly higher scores, so equal ones share a rank as in TopRanks: 700
    // among 900, 700, 700, 500 has one above it and ranks 2.
    place.rank = counts.Integer(1) + 1;
    return place;
}

std::optional<Session> ServerStore::LoadSession(const std::string& aes) {
    auto& query = db_.Statement("SELECT device_hash, refreshed_at FROM sessions WHERE aes = ?1").Bind(1, aes);
    if (!query.Step()) return std::nullopt;
    return Session{query.Text(0), query.Integer(1)};
}

void ServerStore::StoreSession(const std::string& aes, const Session& session) {
    db_.Statement(
           "INSERT INTO sessions (aes, device_hash, refreshed_at) VALUES (?1, ?2, ?3) "
           "ON CONFLICT (aes) DO UPDATE SET device_hash = excluded.device_hash, "
           "refreshed_at = excluded.refreshed_at")
        .Bind(1, aes)
        .Bind(2, session.device_hash)
        .Bind(3, session.refreshed_at)
        .Run();
}

void ServerStore::AddDisplacedSession(const std::string& aes, const std::string& device_hash) {
    // A device displaced twice before it is told keeps a single row, so it is told once.
    db_.Statement("INSERT OR IGNORE INTO displaced_sessions (aes, device_hash) VALUES (?1, ?2)")
        .Bind(1, aes)
        .Bind(2, device_hash)
        .Run();
}

bool ServerStore::TakeDisplacedSession(const std::string& aes, const std::string& device_hash) {
    db_.Statement("DELETE FROM displaced_sessions WHERE aes = ?1 AND device_hash = ?2")
        .Bind(1, aes)
        .Bind(2, device_hash)
        .Run();
    // The delete is also the test: the call that removes the row gets true, and a repeat finds
    // nothing and gets false.
    return db_.Changes() > 0;
}

void ServerStore::AddRelayLog(const std::string& path, const std::string& received_at,
                              const std::string& fields) {
    db_.Statement("INSERT INTO relay_log (path, received_at, fields) VALUES (?1, ?2, ?3)")
        .Bind(1, path)
        .Bind(2, received_at)
        .Bind(3, fields)
        .Run();
}

}  // namespace localserver
