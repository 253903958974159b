#include "server_fixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

extern char** environ;

namespace localserver_test {
namespace {

// Runs the server executable with its stdout on a pipe.
class ServerProcess {
  public:
    explicit ServerProcess(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), IDLETHROW_SERVER_EXE);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        out_ = fdopen(out[0], "r");
    }
    ~ServerProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_) fclose(out_);
    }

    std::string ReadLine() {
        char line[256] = {};
        return out_ && std::fgets(line, sizeof line, out_) ? line : "";
    }
    void Signal(int signal) { kill(pid_, signal); }
    // The exit code, or -1 when the process did not exit normally.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    bool exited_ = false;
};

class ExecutableTest : public ServerFixture {};

TEST_F(ExecutableTest, StartsOnAFreePortPrintsItsAddressAndStopsOnASignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        ServerProcess server({"--port", "0", "--db", DbPath() + ".exe", "--tables", TablesPath(),
                              "--settings", IDLETHROW_SOURCE_DIR "/data/settings.json"});
        std::string line = server.ReadLine();
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+)/\n)")))
            << line;
        int port = std::stoi(match[1]);
        EXPECT_GT(port, 0);

        localserver::ServerSettings settings =
            localserver::ServerSettings::Load(IDLETHROW_SOURCE_DIR "/data/settings.json");
        httplib::Client client(localserver::LocalServer::kHost, port);
        auto reply = client.Post(
            ("/" + settings.ProcedurePath()).c_str(),
            EncodeForm({{"allowedkey", settings.allowedkey}, {"FTYPE", "LOAD"}, {"AES_UserID", "aes-1"}}),
            "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, "NEWUSER");

        server.Signal(signal);
        EXPECT_EQ(server.Wait(), 0);
    }
}

TEST_F(ExecutableTest, RefusesBadArgumentsAndFilesWithAnError) {
    const std::string db = DbPath() + ".exe";
    const struct {
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {{}, 2},
        {{"--port", "0"}, 2},
        {{"--db", db}, 2},
        {{"--port", "70000", "--db", db}, 2},
        {{"--port", "x", "--db", db}, 2},
        {{"--port", "0", "--db", db, "--verbose"}, 2},
        {{"--port", "0", "--db", db, "--tables"}, 2},
        {{"--port", "0", "--db", db, "--tables", "/no/such/tables.json", "--settings",
          IDLETHROW_SOURCE_DIR "/data/settings.json"},
         1},
        {{"--port", "0", "--db", db, "--tables", TablesPath(), "--settings", "/no/such/settings.json"}, 1},
        {{"--port", "0", "--db", "/no/such/dir/server.db", "--tables", TablesPath(), "--settings",
          IDLETHROW_SOURCE_DIR "/data/settings.json"},
         1},
    };
    for (const auto& c : cases) {
        ServerProcess server(c.args);
        EXPECT_EQ(server.ReadLine(), "");
        EXPECT_EQ(server.Wait(), c.code) << testing::PrintToString(c.args);
    }
}

}  // namespace
}  // namespace localserver_test
