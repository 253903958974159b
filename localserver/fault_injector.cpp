#include "localserver/fault_injector.h"

#include <algorithm>

namespace localserver {

void FaultInjector::Set(const std::string& operation, Fault fault) {
    fault.delay = std::clamp(fault.delay, std::chrono::milliseconds(0), std::chrono::milliseconds(kMaxDelay));
    std::lock_guard lock(mutex_);
    faults_[operation] = std::move(fault);
}

void FaultInjector::Clear(const std::string& operation) {
    std::lock_guard lock(mutex_);
    faults_.erase(operation);
}

void FaultInjector::ClearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultInjector::Find(const std::string& operation) const {
    std::lock_guard lock(mutex_);
    auto it = faults_.find(operation);
    if (it == faults_.end()) return std::nullopt;
    return it->second;
}

bool FaultInjector::Wait(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, delay, [this] { return cancelled_; });
}

void FaultInjector::Cancel() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    wake_.notify_all();
}

void FaultInjector::Resume() {
    std::lock_guard lock(mutex_);
    cancelled_ = false;
}

}  // namespace localserver
