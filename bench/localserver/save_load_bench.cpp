// Loopback load client of the local server: 1, 4 and 16 clients, each one player posting "SAVE"
// forms of about 14 KB one after the other over a kept connection. Bounded by a save count and a
// wall-clock limit; reports saves a second, latency percentiles, CPU time a save and errors, and
// checks at the end that every player's last confirmed save is the one stored. Beside it, the
// decoding of one such form and the reading of its envelope alone.

#include "bench/localserver/loopback_client.h"
#include "localserver/form_request.h"
#include "localserver/local_server.h"
#include "localserver/save_envelope.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

constexpr int kSavesPerRun = 24000;
constexpr std::chrono::seconds kRunLimit{20};
constexpr std::chrono::seconds kRequestTimeout{5};
constexpr const char* kAccessWord = "BENCHACCESS";
constexpr const char* kScript = "BenchProcedureScript1";
// The save times of one player rise by a second a save, from this day on.
constexpr std::chrono::sys_days kFirstSaveDay = std::chrono::year(2026) / 12 / 30;

std::string SaveTime(int save) {
    auto time = std::chrono::sys_seconds(kFirstSaveDay) + std::chrono::seconds(save);
    auto day = std::chrono::floor<std::chrono::days>(time);
    std::chrono::year_month_day date(day);
    std::chrono::hh_mm_ss clock(time - day);
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02ld:%02ld:%02ld", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

// An envelope shaped like a played record, pretty-printed as the client writes it.
std::string Envelope(const std::string& aes, const std::string& save_time) {
    nlohmann::ordered_json data;
    data["moneyStr"] = "123456789012345678901234567890";
    data["dia"] = 1200;
    data["soul"] = 30;
    data["HigherStage"] = 57;
    data["DailyReset_DateTime"] = "12/30/2026 00:00:00";
    data["dr_dailyVideoLastWatchTime"] = "ready";
    data["dr_dailyGift"] = true;
    data["EquipArray"] = std::vector<int>(120, 1);
    data["BuffArray"] = std::vector<float>(6, 12.5f);
    data["AchArray"] = std::vector<int>(30, 2);
    data["AchRecord"] = std::vector<long long>(30, 123456);
    data["remain_potion"] = std::vector<float>(6, 0.0f);
    data["List_activePet"] = {13, 16, 18};
    data["dr_freeEntrance_dungeon"] = std::vector<bool>(7, true);
    data["dungeon_CheckList"] = std::vector<int>(7, 0);
    data["Log"] = std::vector<std::string>(30, "[Guest ID] a-device-identifier-of-some-length");
    nlohmann::ordered_json envelope;
    envelope["BlockUser"] = false;
    envelope["UserID"] = "device-" + aes;
    envelope["AES_UserID"] = aes;
    envelope["SaveDateTime"] = save_time;
    envelope["data"] = data;
    return envelope.dump(4);
}

std::string Encode(const std::string& text) {
    return httplib::detail::encode_query_param(text);
}

// One player's save form; only the save time changes from one save to the next, and its encoded
// text keeps its length, so each save rewrites it in place.
class SaveForm {
  public:
    explicit SaveForm(const std::string& aes) : aes_(aes) {
        std::string first_time = Encode(SaveTime(0));
        std::vector<std::pair<std::string, std::string>> fields = {{"allowedkey", kAccessWord},
                                                                   {"bundlecode", "100"},
                                                                   {"servertype", "Test"},
                                                                   {"FTYPE", "SAVE"},
                                                                   {"USERDATA", Envelope(aes, SaveTime(0))},
                                                                   {"UserID", "device-" + aes},
                                                                   {"AES_UserID", aes},
                                                                   {"HighScore", "57"},
                                                                   {"NickName", "Bench"},
                                                                   {"DeviceID", "device-" + aes}};
        for (const auto& [name, value] : fields) {
            if (!body_.empty()) body_ += '&';
            body_ += Encode(name) + "=" + Encode(value);
        }
        time_at_ = body_.find(first_time);
        time_size_ = first_time.size();
    }
    const std::string& For(int save) {
        body_.replace(time_at_, time_size_, Encode(SaveTime(save)));
        return body_;
    }
    const std::string& Aes() const { return aes_; }
    std::size_t Size() const { return body_.size(); }

  private:
    std::string aes_;
    std::string body_;
    std::size_t time_at_ = 0;
    std::size_t time_size_ = 0;
};

struct ClientResult {
    std::vector<double> latencies_ms;
    int errors = 0;
    int last_confirmed = -1;
};

void RunClient(int port, const std::string& path, SaveForm& form, std::atomic<int>& budget,
               std::chrono::steady_clock::time_point deadline, ClientResult& result) {
    benchclient::LoopbackClient client(port, kRequestTimeout);
    for (int save = 0; budget.fetch_sub(1) > 0 && std::chrono::steady_clock::now() < deadline; ++save) {
        const std::string& body = form.For(save);
        auto sent = std::chrono::steady_clock::now();
        auto reply = client.Post(path, body);
        result.latencies_ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
        bool saved = reply && reply->status == 200 &&
                     (reply->body == "NewUserDataSave" || reply->body.rfind("{\"ServerTime\"", 0) == 0);
        if (saved) {
            result.last_confirmed = save;
        } else {
            ++result.errors;
        }
    }
}

// Players whose stored record is not their last confirmed save.
int UnstoredPlayers(int port, const std::string& path, const std::vector<SaveForm>& forms,
                    const std::vector<ClientResult>& results) {
    benchclient::LoopbackClient client(port, kRequestTimeout);
    int unstored = 0;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        std::string body = "allowedkey=" + Encode(kAccessWord) +
                           "&FTYPE=LOAD&UserID=" + Encode("device-" + forms[i].Aes()) +
                           "&AES_UserID=" + Encode(forms[i].Aes());
        auto reply = client.Post(path, body);
        if (results[i].last_confirmed < 0) continue;
        if (!reply || reply->body != Envelope(forms[i].Aes(), SaveTime(results[i].last_confirmed)))
            ++unstored;
    }
    return unstored;
}

// The server's work on one save form before the store: decoding the form, then reading the
// envelope it holds.
void BM_SaveFormDecode(benchmark::State& state) {
    SaveForm form("benchPlayer0==");
    const std::string& body = form.For(1);
    for (auto _ : state) benchmark::DoNotOptimize(localserver::FormRequest::FromBody(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_SaveFormDecode);

void BM_SaveEnvelopeRead(benchmark::State& state) {
    const std::string envelope = Envelope("benchPlayer0==", SaveTime(1));
    for (auto _ : state) benchmark::DoNotOptimize(localserver::SaveEnvelope::Read(envelope));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * envelope.size()));
}
BENCHMARK(BM_SaveEnvelopeRead);

// The port of a server already running, set to measure it as a process of its own (perf on its
// process id; cpu_us_per_save is then the clients' alone). It must have the bench's settings
// (allowedkey "BENCHACCESS", procedure_script "BenchProcedureScript1") and a fresh database for
// each client count, run one at a time with --benchmark_filter.
constexpr const char* kServerPortVariable = "IDLETHROW_BENCH_SERVER_PORT";

void BM_LoopbackSaves(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    std::filesystem::path db = std::filesystem::temp_directory_path() / "idlethrow-bench-server.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
    localserver::LocalServerOptions options;
    options.db_path = db.string();
    options.tables_path = IDLETHROW_SOURCE_DIR "/tests/localserver/tables_fixture.json";
    options.settings = {kAccessWord, kScript, "benchaeskey12345"};
    localserver::LocalServer server(std::move(options));
    const char* external_port = std::getenv(kServerPortVariable);
    if (!external_port && !server.Start(0)) {
        state.SkipWithError(server.Error().c_str());
        return;
    }
    const int port = external_port ? std::atoi(external_port) : server.Port();
    const std::string path = "/PHP/" + std::string(kScript) + ".php";
    std::vector<SaveForm> forms;
    for (int c = 0; c < clients; ++c) forms.emplace_back("benchPlayer" + std::to_string(c) + "==");

    for (auto _ : state) {
        std::atomic<int> budget{kSavesPerRun};
        std::vector<ClientResult> results(clients);
        std::clock_t cpu_started = std::clock();
        auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back(RunClient, port, std::cref(path), std::ref(forms[c]), std::ref(budget),
                                 started + kRunLimit, std::ref(results[c]));
        }
        for (auto& thread : threads) thread.join();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        double cpu_seconds = static_cast<double>(std::clock() - cpu_started) / CLOCKS_PER_SEC;

        std::vector<double> all;
        int errors = 0;
        for (const auto& result : results) {
            all.insert(all.end(), result.latencies_ms.begin(), result.latencies_ms.end());
            errors += result.errors;
        }
        std::sort(all.begin(), all.end());
        auto percentile = [&](double p) {
            return all.empty() ? 0.0 : all[static_cast<std::size_t>(p * static_cast<double>(all.size() - 1))];
        };
        state.counters["saves_per_second"] = static_cast<double>(all.size() - errors) / seconds;
        // Server and clients together (the clients alone against a server of its own); it does
        // not depend on what else the machine runs.
        state.counters["cpu_us_per_save"] = cpu_seconds * 1e6 / static_cast<double>(all.size());
        state.counters["p50_ms"] = percentile(0.50);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["errors"] = errors;
        state.counters["unstored_players"] = UnstoredPlayers(port, path, forms, results);
        state.counters["form_bytes"] = static_cast<double>(forms.front().Size());
    }
    server.Stop();
    if (clients == 16)
        state.SetLabel("goal: saves_per_second >= 15000, rising from 1 client; no error, none unstored");
}
BENCHMARK(BM_LoopbackSaves)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
