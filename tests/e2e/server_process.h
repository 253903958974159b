#pragma once
// The real idlethrow-server binary as a child process on a loopback port: started, killed without
// warning, and started again on the same port and database.

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace e2e {

class ServerProcess {
  public:
    // Starts the server on a free port with its database in `folder`.
    explicit ServerProcess(std::filesystem::path folder);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // SIGKILL: no reply is finished, nothing is flushed by the server itself.
    void Kill();
    // Starts it again on the same port and database; false when it does not listen within seconds.
    bool Restart();

    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT/"
    std::string url() const;

  private:
    bool Start(int port);

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
    int port_ = 0;
};

// The game and server binaries of this build.
std::filesystem::path BinaryPath(const char* name);

}  // namespace e2e
