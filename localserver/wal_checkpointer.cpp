#include "localserver/wal_checkpointer.h"

namespace localserver {

WalCheckpointer::WalCheckpointer(const std::string& path) : db_(path), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    requested_.notify_one();
    thread_.join();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        pending_ = true;
    }
    requested_.notify_one();
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        requested_.wait(lock, [this] { return pending_ || stopping_; });
        if (stopping_) return;
        pending_ = false;
        lock.unlock();
        // A failed checkpoint loses nothing; the next one copies what this one left.
        db_.Checkpoint();
        lock.lock();
    }
}

}  // namespace localserver
