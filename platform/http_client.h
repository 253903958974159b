#pragma once
// Form posts to the game server: the request shape, one pending call, and the client interface
// that is polled once a frame so every reply is handled on the main thread.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct FormField {
    std::string name;
    std::string value;
};

using Form = std::vector<FormField>;  // kept in the order added

struct HttpReply {
    bool ok = false;         // transport succeeded and the status is 2xx
    int status = 0;          // HTTP status, 0 when no answer arrived
    std::string body = {};   // UTF-8 text
    std::string error = {};  // why ok is false; empty when ok
};

// 2xx: the only statuses that count as an answer; any other is a transport failure.
bool IsSuccessStatus(long status);

// One pending request; the client that made it completes it during Poll().
class HttpCall {
  public:
    bool Done() const { return done_; }
    const HttpReply& Reply() const { return reply_; }

    // Called once by the owning client; later calls are ignored so a reply never changes. A reply
    // passed by reference is copied into the call's own texts.
    void Complete(HttpReply&& reply);
    void Complete(const HttpReply& reply);
    // For a client that reuses a call no caller holds any more: pending again, the texts of its reply
    // emptied but keeping their buffers.
    void Reopen();

  private:
    bool done_ = false;
    HttpReply reply_;
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // Starts a POST of the form to the url; the call completes during a later Poll().
    virtual std::shared_ptr<HttpCall> Post(const std::string& url, const Form& form) = 0;
    // Once a frame: moves transfers on and completes the finished calls.
    virtual void Poll() = 0;
    // Requests started and not yet completed.
    virtual std::size_t InFlight() const = 0;
    // Blocks until a call in flight may move on, at most `limit`; the next Poll() takes what arrived.
    // This one waits the whole limit.
    virtual void AwaitReply(std::chrono::milliseconds limit);
};

// For tools and tests outside the frame loop: polls until the call is done or the time is up.
// Returns whether the call is done.
bool Wait(HttpClient& client, const HttpCall& call, std::chrono::milliseconds timeout);

}  // namespace platform
