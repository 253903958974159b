#pragma once
// The faults set for operations (by "FTYPE" on the procedure endpoint, else by path), shared by
// the request threads; waits are bounded and end early when the server stops.

#include "localserver/fault.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace localserver {

class FaultInjector {
  public:
    // Longest wait a fault may ask for; longer ones are cut to it.
    static constexpr std::chrono::seconds kMaxDelay{60};

    void Set(const std::string& operation, Fault fault);
    void Clear(const std::string& operation);
    void ClearAll();
    std::optional<Fault> Find(const std::string& operation) const;

    // Sleeps for the fault's delay; false when the server began to stop meanwhile.
    bool Wait(std::chrono::milliseconds delay);
    // Wakes every wait and makes later ones return at once (server stopping); Resume undoes it.
    void Cancel();
    void Resume();

  private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Fault> faults_;
    bool cancelled_ = false;
};

}  // namespace localserver
