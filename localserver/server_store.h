#pragma once
// The server's records in SQLite: saves, mails, attendance, ranking, sessions and the relayed
// logs. Every request runs as one transaction; the queries below are valid only inside one.

#include "localserver/sqlite_database.h"
#include "localserver/wal_checkpointer.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace localserver {

struct RankEntry {
    std::string nickname;
    std::int64_t score = 0;
    std::int64_t rank = 0;
};

struct RankPlace {
    std::int64_t total_count = 0;
    std::int64_t rank = 0;
    std::int64_t score = 0;
};

// The times kept with a player's saved record, in seconds since the epoch.
struct RecordTimes {
    std::int64_t save_time = 0;  // the record's own "SaveDateTime", on the device's clock
    std::int64_t saved_at = 0;   // the server's clock when the record was stored
};

struct Session {
    std::string device_hash;
    std::int64_t refreshed_at = 0;  // seconds since the epoch
};

class ServerStore {
  public:
    // Opens the file and creates the schema; throws std::runtime_error when it cannot.
    explicit ServerStore(const std::string& path);

    // Runs `work` as one transaction in arrival order with the work of other threads: committed
    // when it returns, undone when it throws (the exception goes on to the caller). Work that
    // arrives while another commits waits and is then committed together, one savepoint each,
    // so that many requests share one commit. Parse and check requests before: the work of
    // every other request waits meanwhile. `work` must not start another transaction.
    template <class Work>
    auto Transaction(Work&& work) -> decltype(work()) {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            RunInTurn([&] { work(); });
        } else {
            std::optional<Result> result;
            RunInTurn([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    bool HasUserData(const std::string& aes);
    std::optional<std::string> LoadUserData(const std::string& aes);
    // Nothing when the player has no record; else the record's times, which records stored
    // before the server kept them lack.
    std::optional<std::optional<RecordTimes>> LoadRecordTimes(const std::string& aes);
    void StoreUserData(const std::string& aes, const std::string& userdata, const RecordTimes& times);
    // Removes every record of the player; false when there was none.
    bool DeletePlayer(const std::string& aes);

    std::int64_t CountMails(const std::string& aes);
    bool HasMail(const std::string& aes, const std::string& mail_index);
    void AddMail(const std::string& aes, const std::string& mail_index, const std::string& mail);
    // The player's mails in the order they arrived.
    std::vector<std::string> ListMails(const std::string& aes);
    void RemoveMail(const std::string& aes, const std::string& mail_index);

    std::optional<std::string> LoadAttendance(const std::string& aes);
    void StoreAttendance(const std::string& aes, const std::string& record);

    void KeepBestScore(const std::string& aes, const std::string& nickname, std::int64_t score);
    // Best scores first; equal scores share a rank.
    std::vector<RankEntry> TopRanks(std::int64_t limit);
    std::optional<RankPlace> PlaceOf(const std::string& aes);

    std::optional<Session> LoadSession(const std::string& aes);
    void StoreSession(const std::string& aes, const Session& session);
    // A device whose session another device took over, until it is told (Take: true once).
    void AddDisplacedSession(const std::string& aes, const std::string& device_hash);
    bool TakeDisplacedSession(const std::string& aes, const std::string& device_hash);

    void AddRelayLog(const std::string& path, const std::string& received_at, const std::string& fields);

  private:
    enum class TurnState { kQueued, kLeads, kDone };
    struct Turn {
        const std::function<void()>* work = nullptr;
        std::exception_ptr error;
        // kLeads: handed the commit of the queue. Once kDone, the turn may be gone.
        std::atomic<TurnState> state{TurnState::kQueued};
    };

    // Queues the work and waits for it. Work finding no commit under way commits the whole
    // queue; at its end, it hands the next commit to the first work queued meanwhile and wakes
    // the waiting threads at once. Throws what the work, or the commit, threw.
    void RunInTurn(const std::function<void()>& work);
    void CommitTurns(const std::vector<Turn*>& turns);

    std::mutex queue_mutex_;
    std::vector<Turn*> queue_;
    // Counts the ends of commits, which waiting threads wait on.
    std::atomic<std::uint32_t> commits_ended_{0};
    bool committing_ = false;
    SqliteDatabase db_;
    WalCheckpointer checkpointer_;
    // The WAL's frames when a checkpoint was last asked for; commits run one at a time.
    int checkpoint_asked_at_ = 0;
};

}  // namespace localserver
