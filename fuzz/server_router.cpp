// The local server's handling of one request: the path on the first line, the form body after it,
// against an in-memory store that keeps what earlier inputs stored.

#include <chrono>
#include <memory>

#include "fuzz/fuzz_input.h"
#include "localserver/request_router.h"

namespace {

struct Server {
    Server()
        : settings{"IDLETHROWKY", "idlethrow_procedure01", "idlethrow2026key"},
          store(":memory:"),
          tables(localserver::TableDump::Load(IDLETHROW_SOURCE_DIR "/tests/localserver/tables_fixture.json")),
          router(settings, store, tables, [] { return std::chrono::system_clock::time_point(std::chrono::hours(500000)); },
                 faults, {}) {}
    localserver::ServerSettings settings;
    localserver::ServerStore store;
    localserver::TableDump tables;
    localserver::FaultInjector faults;
    localserver::RequestRouter router;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    const std::string_view text = InputText(data, size);
    const std::size_t lineEnd = text.find('\n');
    const std::string path(text.substr(0, lineEnd));
    const std::string body(lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1));
    (void)server.router.Handle(path, body);
    return 0;
}
