#include "server_fixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

extern char** environ;

namespace localserver_test {
namespace {

// Runs the server executable with its stdout on a pipe.
class ServerProcess {
  public:
    explicit ServerProcess(std::vector<std::string> args) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        args.insert(args.begin(), IDLETHROW_SERVER_EXE);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(err[1]);
        out_ = fdopen(out[0], "r");
        err_ = fdopen(err[0], "r");
    }
    ~ServerProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_) fclose(out_);
        if (err_) fclose(err_);
    }

    std::string ReadLine() {
        char line[256] = {};
        return out_ && std::fgets(line, sizeof line, out_) ? line : "";
    }
    // Everything the process wrote to stderr; call once it has exited.
    std::string ErrorText() {
        std::string text;
        char chunk[256];
        while (err_ && std::fgets(chunk, sizeof chunk, err_)) text += chunk;
        return text;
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
    FILE* err_ = nullptr;
    bool exited_ = false;
};

class ExecutableTest : public ServerFixture {
  protected:
    void SetUp() override {
        ServerFixture::SetUp();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(DbPath() + ".exe" + suffix);
    }
    std::vector<std::string> ServerArgs(const std::string& port) const {
        return {"--port",   port,         "--db",       DbPath() + ".exe",
                "--tables", TablesPath(), "--settings", IDLETHROW_SOURCE_DIR "/data/settings.json"};
    }
    // The port of a "listening on" line, or 0.
    static int ListeningPort(const std::string& line) {
        std::smatch match;
        if (!std::regex_match(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+)/\n)")))
            return 0;
        return std::stoi(match[1]);
    }
    static HttpReply PostTo(int port, const Fields& fields) {
        localserver::ServerSettings settings =
            localserver::ServerSettings::Load(IDLETHROW_SOURCE_DIR "/data/settings.json");
        Fields all{{"allowedkey", settings.allowedkey}};
        all.insert(all.end(), fields.begin(), fields.end());
        httplib::Client client(localserver::LocalServer::kHost, port);
        auto reply = client.Post(("/" + settings.ProcedurePath()).c_str(), EncodeForm(all),
                                 "application/x-www-form-urlencoded");
        if (!reply) return {};
        return {reply->status, reply->body};
    }
};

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

TEST_F(ExecutableTest, RefusesAPortInUseWithAnErrorAndNeverSaysItListens) {
    ServerProcess first(ServerArgs("0"));
    int port = ListeningPort(first.ReadLine());
    ASSERT_GT(port, 0);

    ServerProcess second(ServerArgs(std::to_string(port)));
    std::string line = second.ReadLine();
    EXPECT_EQ(line, "");
    if (!line.empty()) second.Signal(SIGKILL);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.ErrorText().find("port is in use"), std::string::npos) << second.ErrorText();
    // The first one still answers every request.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(PostTo(port, {{"FTYPE", "LOAD"}, {"AES_UserID", "aes-1"}}).body, "NEWUSER");
}

TEST_F(ExecutableTest, ConfirmedSavesOutliveAKillAndARestartOnTheSamePort) {
    int port = 0;
    std::string last_saved;
    for (int run = 0; run < 3; ++run) {
        ServerProcess server(ServerArgs(std::to_string(port)));
        int listening = ListeningPort(server.ReadLine());
        ASSERT_GT(listening, 0) << "run " << run;
        port = listening;
        if (run > 0) {
            EXPECT_EQ(PostTo(port, {{"FTYPE", "LOAD"}, {"AES_UserID", "aes-1"}}).body, last_saved)
                << "run " << run;
        }
        for (int i = 0; i < 20; ++i) {
            std::string time =
                "12/30/2026 1" + std::to_string(run) + ":00:" + (i < 10 ? "0" : "") + std::to_string(i);
            std::string record = Envelope("device-1", "aes-1", time);
            HttpReply reply = PostTo(
                port,
                {{"FTYPE", "SAVE"}, {"USERDATA", record}, {"UserID", "device-1"}, {"AES_UserID", "aes-1"}});
            ASSERT_EQ(reply.status, 200) << reply.body;
            last_saved = record;
        }
        server.Signal(SIGKILL);
        EXPECT_EQ(server.Wait(), -1);
    }
}

TEST_F(ExecutableTest, HelpAndVersion) {
    ServerProcess help({"--help"});
    EXPECT_EQ(help.ReadLine().rfind("usage: idlethrow-server", 0), 0u);
    EXPECT_EQ(help.Wait(), 0);
    ServerProcess version({"--version"});
    EXPECT_EQ(version.ReadLine(), "idlethrow-server " IDLETHROW_VERSION "\n");
    EXPECT_EQ(version.Wait(), 0);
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
