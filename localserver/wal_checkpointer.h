#pragma once
// Checkpoints a database's WAL from a thread and a connection of its own, so that commits do not
// wait for the copy into the database file and its syncs.

#include "localserver/sqlite_database.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace localserver {

class WalCheckpointer {
  public:
    // Opens its connection to the file; throws std::runtime_error when it cannot.
    explicit WalCheckpointer(const std::string& path);
    // Finishes a checkpoint under way.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint without waiting for it; asks made meanwhile are met by the next.
    void Request();

  private:
    void Run();

    SqliteDatabase db_;
    std::mutex mutex_;
    std::condition_variable requested_;
    bool pending_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace localserver
