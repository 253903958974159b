// idlethrow-server: runs the local game server alone until SIGINT or SIGTERM.
//   idlethrow-server --port P --db FILE [--tables FILE] [--settings FILE] | --help | --version

#include "localserver/local_server.h"

#include <signal.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: idlethrow-server --port P --db FILE [--tables FILE] [--settings FILE]\n"
    "  --port P         port on 127.0.0.1 (0 picks a free one)\n"
    "  --db FILE        SQLite file of the server's records (created when missing)\n"
    "  --tables FILE    table dump (default data/tables.json of the source tree)\n"
    "  --settings FILE  settings (default data/settings.json of the source tree)\n"
    "  --help, --version\n";
constexpr int kMaxPort = 65535;

// Exit status 2 stands for a command line that can't be used; settings that don't load and a
// server that doesn't start return 1 instead.
int Fail(const std::string& message) {
    std::cerr << "idlethrow-server: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The defaults go in first so that a flag on the command line overwrites them; "--port" and
    // "--db" get none, which lets the count check after the loop tell whether they were given.
    std::map<std::string, std::string> flags = {
        {"--tables", IDLETHROW_SOURCE_DIR "/data/tables.json"},
        {"--settings", IDLETHROW_SOURCE_DIR "/data/settings.json"},
    };
    // Arguments are taken in pairs, so a word in the value place is never read as a flag: "--db
    // --help" names a file "--help". A flag given twice keeps its last value.
    for (int i = 1; i < argc; i += 2) {
        std::string name = argv[i];
        if (name == "--help") {
            std::printf("%s", kUsage);
            return 0;
        }
        if (name == "--version") {
            std::printf("idlethrow-server %s\n", IDLETHROW_VERSION);
            return 0;
        }
        if (name != "--port" && name != "--db" && name != "--tables" && name != "--settings") {
            return Fail("unknown argument " + name);
        }
        if (i + 1 >= argc) return Fail(name + " needs a value");
        flags[name] = argv[i + 1];
    }
    // Must come before the lookups below, since operator[] on the map would insert an empty text
    // for a missing flag.
    if (!flags.count("--port") || !flags.count("--db")) return Fail("--port and --db are required");

    const std::string& port_text = flags["--port"];
    int port = -1;
    // from_chars stops at the first character that is no digit, so the end is compared too: "80x"
    // parses as 80 but leaves "x" and is refused. Empty text sets the error, and "70000" parses
    // but exceeds kMaxPort.
    auto [end, error] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    if (error != std::errc() || end != port_text.data() + port_text.size() || port < 0 || port > kMaxPort) {
        return Fail("--port must be a number from 0 to 65535");
    }

    localserver::LocalServerOptions options;
    options.db_path = flags["--db"];
    options.tables_path = flags["--tables"];
    options.log = [](const std::string& line) { std::cerr << "idlethrow-server: " << line << "\n"; };
    try {
        options.settings = localserver::ServerSettings::Load(flags["--settings"]);
    } catch (const std::exception& failure) {
        std::cerr << "idlethrow-server: " << failure.what() << "\n";
        return 1;
    }

    // Blocked before any thread starts, so that only sigwait below receives them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    localserver::LocalServer server(std::move(options));
    if (!server.Start(port)) {
        std::cerr << "idlethrow-server: " << server.Error() << "\n";
        return 1;
    }
    std::printf("listening on %s\n", server.BaseUrl().c_str());
    // Output to a pipe or file is buffered, and main now sleeps until a signal; without the flush
    // a parent process waiting for the address, which it needs after port 0, would not see it.
    std::fflush(stdout);

    int received = 0;
    // Takes the signal as a plain return value, so Stop runs as ordinary code on this thread and
    // not inside a signal handler.
    sigwait(&stop_signals, &received);
    server.Stop();
    return 0;
}
