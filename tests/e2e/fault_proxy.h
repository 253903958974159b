#pragma once
// A loopback HTTP proxy between the game and the real server that answers saves or mail pushes with a
// fault: an HTTP 500, a 200 with garbage (after the server took the request), no answer for a while,
// or the server's answer late but within the game's time-out.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace e2e {

class FaultProxy {
  public:
    enum class SaveFault { None, HttpError, Garbage, Hang, Slow };

    explicit FaultProxy(int upstreamPort);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    void SetSaveFault(SaveFault fault) { saveFault_ = fault; }
    void SetMailPushFault(SaveFault fault) { mailFault_ = fault; }
    // Saves the server stored or was asked to (forwarded), and saves the proxy answered itself.
    int savesForwarded() const { return forwarded_; }
    int savesFaulted() const { return faulted_; }
    int mailPushesFaulted() const { return mailsFaulted_; }
    // "http://127.0.0.1:PORT/"
    std::string url() const;

    // How long a hung save waits before it is answered (longer than the game's time-out).
    static constexpr std::chrono::milliseconds kHang{4000};
    // How long a slow save is held before it goes on to the server (less than the game's time-out).
    static constexpr std::chrono::milliseconds kSlow{1500};

  private:
    // Waits `time`, or less when the proxy stops.
    void Hold(std::chrono::milliseconds time);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    int upstreamPort_ = 0;
    std::atomic<SaveFault> saveFault_{SaveFault::None};
    std::atomic<SaveFault> mailFault_{SaveFault::None};
    std::atomic<int> forwarded_{0};
    std::atomic<int> faulted_{0};
    std::atomic<int> mailsFaulted_{0};
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
};

}  // namespace e2e
