/*
 * Stands between the game and a local server, passing POSTs on and spoiling the exchange for saves
 * or mail pushes as the chosen fault says. Requests are handled on the HTTP server's threads while
 * the test sets faults, hence the atomics. Held requests wait on a condition variable that the
 * destructor signals.
 */
#include "tests/e2e/fault_proxy.h"

#include <httplib.h>


namespace e2e {
namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";
constexpr const char* kGarbage = "<html>\x01\xff not a save reply";

// The value must end at "&" or at the end of the body, so "FTYPE=SAVE" does not match a longer
// type such as "FTYPE=SAVEX".
bool IsForm(const std::string& body, const std::string& type) {
    const std::string field = "FTYPE=" + type;
    return body.find(field + "&") != std::string::npos || body.ends_with(field);
}

bool IsSave(const std::string& body) {
    return IsForm(body, "SAVE");
}

}  // namespace

FaultProxy::FaultProxy(int upstreamPort) : server_(std::make_unique<httplib::Server>()), upstreamPort_(upstreamPort) {
    // The body is read here: the library refuses form bodies over 8 KiB.
    server_->Post(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        });
        const bool mailPush = IsForm(body, "MailPush");
        const SaveFault fault = IsSave(body) ? saveFault_.load() : mailPush ? mailFault_.load() : SaveFault::None;
        std::atomic<int>& faulted = mailPush ? mailsFaulted_ : faulted_;
        if (fault == SaveFault::HttpError) {
            ++faulted;
            response.status = 500;
            return;
        }
        // Unlike Slow, which forwards after its delay, this ends without the upstream server ever
        // getting the request.
        if (fault == SaveFault::Hang) {
            ++faulted;
            Hold(kHang);
            response.status = 500;
            return;
        }
        if (fault == SaveFault::Slow) {
            ++faulted;
            Hold(kSlow);
        }
        httplib::Client upstream("127.0.0.1", upstreamPort_);
        upstream.set_read_timeout(std::chrono::seconds(10));
        const auto reply = upstream.Post(request.path, body, kFormType);
        // Counted before the reply is checked, so a save the upstream failed to answer is
        // included.
        if (IsSave(body)) ++forwarded_;
        if (!reply) {
            response.status = 502;
            return;
        }
        response.status = reply->status;
        // The upstream has already handled the request here; only the body of its reply is
        // replaced, and its status is kept.
        if (fault == SaveFault::Garbage) {
            ++faulted;
            response.set_content(kGarbage, "text/html");
            return;
        }
        response.set_content(reply->body, "text/plain");
    });
    // Bound before the thread starts, so port_ is set by the time url() can be called.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FaultProxy::Hold(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    // The predicate ends the wait at once if stopped_ was set beforehand, and ignores spurious
    // wake-ups.
    stopping_.wait_for(lock, time, [this] { return stopped_; });
}

FaultProxy::~FaultProxy() {
    {
        // Held requests are released before the server stops; otherwise the join could last as
        // long as the hold.
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    thread_.join();
}

std::string FaultProxy::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

}  // namespace e2e
