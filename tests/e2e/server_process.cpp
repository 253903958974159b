/*
 * Runs the server as a forked child and learns its port from the first line it prints, read
 * through a pipe. A start counts only once that line has arrived, and only then are the process
 * id, pipe and port stored. Killing clears the first two but keeps the port, which a restart
 * passes back along with the same database path.
 */
#include "tests/e2e/server_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

namespace e2e {
namespace {

constexpr std::string_view kListening = "listening on http://127.0.0.1:";
constexpr int kStartTries = 20;
constexpr std::chrono::milliseconds kRetryPause{100};

}  // namespace

std::filesystem::path BinaryPath(const char* name) {
    return std::filesystem::path(IDLETHROW_BIN_DIR) / name;
}

ServerProcess::ServerProcess(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    // Port 0 lets the system pick a free port; the server's own line then tells which.
    Start(0);
}

ServerProcess::~ServerProcess() {
    Kill();
}

std::string ServerProcess::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void ServerProcess::Kill() {
    // Makes a repeated Kill harmless, and keeps -1 from reaching ::kill, where it would address
    // every process the user may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (output_ != nullptr) std::fclose(output_);
    output_ = nullptr;
}

bool ServerProcess::Restart() {
    Kill();
    // The killed server's port may take a moment to come free.
    for (int i = 0; i < kStartTries; ++i) {
        // A failed try leaves port_ unchanged, so each retry asks for the same port; the pauses
        // add up to 2 s.
        if (Start(port_)) return true;
        std::this_thread::sleep_for(kRetryPause);
    }
    return false;
}

bool ServerProcess::Start(int port) {
    int out[2];
    if (::pipe(out) != 0) return false;
    const std::string binary = BinaryPath("idlethrow-server").string();
    const std::string portText = std::to_string(port);
    const std::string db = (folder_ / "server.db").string();
    const std::string tables = std::string(IDLETHROW_SOURCE_DIR) + "/data/tables.json";
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that crashed
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(binary.c_str(), binary.c_str(), "--port", portText.c_str(), "--db", db.c_str(), "--tables",
                tables.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    if (child < 0) {
        ::close(out[0]);
        return false;
    }
    FILE* lines = ::fdopen(out[0], "r");
    char line[256] = {};
    // Blocks until a line or end of file; with the parent's write end closed, a child that exits
    // early ends the wait.
    const bool listening = lines != nullptr && std::fgets(line, sizeof line, lines) != nullptr &&
                           std::string_view(line).starts_with(kListening);
    if (!listening) {
        if (lines != nullptr) std::fclose(lines);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return false;
    }
    // Kept open while the server runs, so a later line of its output does not end it.
    output_ = lines;
    pid_ = child;
    // After the prefix, "40123/\n" gives 40123, as stoi stops at the first non-digit.
    port_ = std::stoi(std::string(line + kListening.size()));
    return true;
}

}  // namespace e2e
