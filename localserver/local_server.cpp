#include "localserver/local_server.h"

#include "localserver/fault_injector.h"
#include "localserver/request_router.h"
#include "localserver/server_store.h"
#include "localserver/table_dump.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

namespace localserver {

namespace {

// Enough threads that every client of a load run (and the game) keeps its connection.
constexpr std::size_t kWorkerThreads = 32;
constexpr std::size_t kKeepAliveRequests = 1000;
constexpr std::chrono::milliseconds kStartPoll{1};
constexpr const char* kReplyType = "text/plain; charset=utf-8";

// The library listens with a backlog of 5; a burst of connections past it waits a second for
// the SYN to be resent. Listening again on the bound socket widens the queue.
class WideBacklogServer : public httplib::Server {
  public:
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

class LocalServer::Impl {
  public:
    explicit Impl(LocalServerOptions options) : options_(std::move(options)) {}

    bool Start(int port) {
        if (http_) {
            error_ = "the server is already running";
            return false;
        }
        try {
            store_ = std::make_unique<ServerStore>(options_.db_path);
            tables_ = std::make_unique<TableDump>(TableDump::Load(options_.tables_path));
            router_ = std::make_unique<RequestRouter>(options_.settings, *store_, *tables_, options_.clock,
                                                      faults_, options_.log);
        } catch (const std::exception& error) {
            error_ = error.what();
            Release();
            return false;
        }
        http_ = std::make_unique<WideBacklogServer>();
        Configure(*http_);
        errno = 0;
        port_ = port == 0 ? http_->bind_to_any_port(kHost) : (http_->bind_to_port(kHost, port) ? port : -1);
        if (port_ < 0) {
            error_ = "cannot listen on " + std::string(kHost) + ":" + std::to_string(port) +
                     (errno == EADDRINUSE ? ": the port is in use"
                      : errno != 0        ? ": " + std::string(std::strerror(errno))
                                          : "");
            Release();
            return false;
        }
        http_->WidenBacklog();
        listener_done_ = false;
        listener_ = std::thread([this] {
            http_->listen_after_bind();
            listener_done_ = true;
        });
        // The library's stop() does nothing until its accept loop has begun, so wait for that.
        while (!http_->is_running() && !listener_done_) std::this_thread::sleep_for(kStartPoll);
        error_.clear();
        return true;
    }

    void Stop() {
        if (!http_) return;
        faults_.Cancel();
        http_->stop();
        listener_.join();
        Release();
        faults_.Resume();
    }

    bool IsRunning() const { return http_ != nullptr; }
    int Port() const { return port_; }
    const std::string& Error() const { return error_; }
    FaultInjector& Faults() { return faults_; }

  private:
    void Configure(httplib::Server& http) {
        // The library also sets SO_REUSEPORT, which lets a second server listen on a port in use
        // and take half its connections. Only SO_REUSEADDR: a restart may bind again at once.
        http.set_socket_options([](socket_t sock) {
            int yes = 1;
            ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        http.set_payload_max_length(kMaxBodyBytes);
        http.set_keep_alive_max_count(kKeepAliveRequests);
        // Replies go out as headers and body; without this Nagle holds the body for the ACK.
        http.set_tcp_nodelay(true);
        // The body is read here rather than by the library, which refuses form bodies over 8 KiB.
        http.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& read_content) {
            std::string body;
            bool too_big = false;
            bool complete = read_content([&](const char* data, std::size_t size) {
                too_big = body.size() + size > kMaxBodyBytes;
                if (!too_big) body.append(data, size);
                return !too_big;
            });
            Reply reply = complete ? router_->Handle(request.path.substr(1), body)
                                   : Reply::Error(too_big || response.status == Reply::kPayloadTooLarge
                                                      ? Reply::kPayloadTooLarge
                                                      : Reply::kBadRequest,
                                                  "request body refused");
            response.status = reply.status;
            response.set_content(reply.text, kReplyType);
        });
    }

    void Release() {
        http_.reset();
        router_.reset();
        tables_.reset();
        store_.reset();
        port_ = -1;
    }

    LocalServerOptions options_;
    FaultInjector faults_;
    std::unique_ptr<ServerStore> store_;
    std::unique_ptr<TableDump> tables_;
    std::unique_ptr<RequestRouter> router_;
    std::unique_ptr<WideBacklogServer> http_;
    std::thread listener_;
    std::atomic<bool> listener_done_{false};
    int port_ = -1;
    std::string error_;
};

LocalServer::LocalServer(LocalServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
LocalServer::~LocalServer() {
    impl_->Stop();
}

bool LocalServer::Start(int port) {
    return impl_->Start(port);
}
void LocalServer::Stop() {
    impl_->Stop();
}
bool LocalServer::IsRunning() const {
    return impl_->IsRunning();
}
int LocalServer::Port() const {
    return impl_->Port();
}
std::string LocalServer::BaseUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(Port()) + "/";
}
const std::string& LocalServer::Error() const {
    return impl_->Error();
}

void LocalServer::InjectFault(const std::string& operation, Fault fault) {
    impl_->Faults().Set(operation, std::move(fault));
}
void LocalServer::ClearFault(const std::string& operation) {
    impl_->Faults().Clear(operation);
}
void LocalServer::ClearFaults() {
    impl_->Faults().ClearAll();
}

}  // namespace localserver
