#pragma once
// The game server stand-in: answers every path and operation of the game's server protocol
// from a SQLite file, on 127.0.0.1, from threads of its own inside the calling process.

#include "localserver/fault.h"
#include "localserver/server_settings.h"
#include "localserver/time_text.h"

#include <functional>
#include <memory>
#include <string>

namespace localserver {

struct LocalServerOptions {
    std::string db_path;
    std::string tables_path;
    ServerSettings settings;
    // The server's clock (UTC); tests set it.
    Clock clock = [] { return std::chrono::system_clock::now(); };
    // Receives diagnostic lines (failed requests); they never hold form values.
    std::function<void(const std::string&)> log;
};

class LocalServer {
  public:
    static constexpr const char* kHost = "127.0.0.1";
    // Larger request bodies are refused with HTTP 413.
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    explicit LocalServer(LocalServerOptions options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Opens the database and the table dump and starts listening; port 0 picks a free port.
    // False when anything fails; Error() then says what.
    bool Start(int port);
    // Ends waits of injected delays, finishes requests in flight and closes the database.
    void Stop();
    bool IsRunning() const;
    int Port() const;
    // "http://127.0.0.1:PORT/", the base the client puts paths after.
    std::string BaseUrl() const;
    const std::string& Error() const;

    // Makes `operation` ("FTYPE" of the procedure endpoint, else the path such as
    // "PHP/SetRank.php") show the fault until cleared. Requests without the access word are
    // refused first all the same.
    void InjectFault(const std::string& operation, Fault fault);
    void ClearFault(const std::string& operation);
    void ClearFaults();

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace localserver
