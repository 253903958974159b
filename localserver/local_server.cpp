#include "localserver/local_server.h"

#include "localserver/fault_injector.h"
#include "localserver/http_server.h"
#include "localserver/request_router.h"
#include "localserver/server_store.h"
#include "localserver/table_dump.h"

#include <cerrno>
#include <cstring>

namespace localserver {

namespace {

// Enough threads that every client of a load run (and the game) keeps its connection.
constexpr std::size_t kWorkerThreads = 32;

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
        http_ = std::make_unique<HttpServer>(
            [this](const std::string& path, const std::string& body) { return router_->Handle(path, body); },
            kMaxBodyBytes, kWorkerThreads);
        errno = 0;
        port_ = http_->Start(kHost, port);
        if (port_ < 0) {
            error_ = "cannot listen on " + std::string(kHost) + ":" + std::to_string(port) +
                     (errno == EADDRINUSE ? ": the port is in use"
                      : errno != 0        ? ": " + std::string(std::strerror(errno))
                                          : "");
            Release();
            return false;
        }
        error_.clear();
        return true;
    }

    void Stop() {
        if (!http_) return;
        faults_.Cancel();
        http_->Stop();
        Release();
        faults_.Resume();
    }

    bool IsRunning() const { return http_ != nullptr; }
    int Port() const { return port_; }
    const std::string& Error() const { return error_; }
    FaultInjector& Faults() { return faults_; }

  private:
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
    std::unique_ptr<HttpServer> http_;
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
