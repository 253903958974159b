#include "tests/e2e/fault_proxy.h"

#include <httplib.h>


namespace e2e {
namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";
constexpr const char* kGarbage = "<html>\x01\xff not a save reply";

bool IsSave(const std::string& body) {
    return body.find("FTYPE=SAVE&") != std::string::npos || body.ends_with("FTYPE=SAVE");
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
        const SaveFault fault = IsSave(body) ? fault_.load() : SaveFault::None;
        if (fault == SaveFault::HttpError) {
            ++faulted_;
            response.status = 500;
            return;
        }
        if (fault == SaveFault::Hang) {
            ++faulted_;
            Hold(kHang);
            response.status = 500;
            return;
        }
        if (fault == SaveFault::Slow) {
            ++faulted_;
            Hold(kSlow);
        }
        httplib::Client upstream("127.0.0.1", upstreamPort_);
        upstream.set_read_timeout(std::chrono::seconds(10));
        const auto reply = upstream.Post(request.path, body, kFormType);
        if (IsSave(body)) ++forwarded_;
        if (!reply) {
            response.status = 502;
            return;
        }
        response.status = reply->status;
        if (fault == SaveFault::Garbage) {
            ++faulted_;
            response.set_content(kGarbage, "text/html");
            return;
        }
        response.set_content(reply->body, "text/plain");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FaultProxy::Hold(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    stopping_.wait_for(lock, time, [this] { return stopped_; });
}

FaultProxy::~FaultProxy() {
    {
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
