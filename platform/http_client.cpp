/*
 * Holds the parts that HTTP clients share: the status test, the one-time completion of a call and
 * the polling wait.
 */
#include "platform/http_client.h"

#include <thread>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kWaitStep{1};
constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;

}  // namespace

bool IsSuccessStatus(long status) {
    return status >= kFirstSuccessStatus && status <= kLastSuccessStatus;
}

void HttpClient::AwaitReply(std::chrono::milliseconds limit) {
    std::this_thread::sleep_for(limit);
}

void HttpCall::Complete(HttpReply&& reply) {
    if (done_) return;
    reply_ = std::move(reply);
    done_ = true;
}

void HttpCall::Complete(const HttpReply& reply) {
    if (done_) return;
    reply_ = reply;
    done_ = true;
}

void HttpCall::Reopen() {
    done_ = false;
    reply_.ok = false;
    reply_.status = 0;
    reply_.body.clear();
    reply_.error.clear();
}

bool Wait(HttpClient& client, const HttpCall& call, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Polling comes before the time check, so even a zero timeout takes a reply that is ready.
        client.Poll();
        if (call.Done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // A short step brings the loop back soon to check both the call and the deadline.
        client.AwaitReply(kWaitStep);
    }
}

}  // namespace platform
