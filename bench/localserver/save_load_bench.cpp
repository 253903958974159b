// Loopback load run of the local server: 16 clients send 10,000 "SAVE" requests of a
// default-record-sized envelope between them; reports saves a second and latency percentiles.

#include "localserver/local_server.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

constexpr int kClients = 16;
constexpr int kSaves = 10000;
constexpr const char* kAccessWord = "BENCHACCESS";
constexpr const char* kScript = "BenchProcedureScript1";
constexpr std::chrono::seconds kRequestTimeout{5};

// An envelope shaped like the game's default record (about 3 KB of pretty JSON).
std::string Envelope(const std::string& aes) {
    nlohmann::ordered_json data;
    data["moneyStr"] = "123456789012345678901234567890";
    data["dia"] = 1200;
    data["soul"] = 30;
    data["HigherStage"] = 57;
    data["DailyReset_DateTime"] = "12/30/2026 00:00:00";
    data["dr_dailyVideoLastWatchTime"] = "ready";
    data["dr_dailyGift"] = true;
    data["EquipArray"] = std::vector<int>(40, 1);
    data["BuffArray"] = std::vector<int>(6, 0);
    data["AchArray"] = std::vector<int>(30, 2);
    data["AchRecord"] = std::vector<long long>(30, 123456);
    data["remain_potion"] = std::vector<float>(6, 0.0f);
    data["List_activePet"] = {13, 16, 18};
    data["dr_freeEntrance_dungeon"] = std::vector<bool>(7, true);
    data["dungeon_CheckList"] = std::vector<int>(7, 0);
    data["Log"] = std::vector<std::string>(3, "[Guest ID] a-device-identifier-of-some-length");
    nlohmann::ordered_json envelope;
    envelope["BlockUser"] = false;
    envelope["UserID"] = "device-" + aes;
    envelope["AES_UserID"] = aes;
    envelope["SaveDateTime"] = "12/30/2026 09:15:00";
    envelope["data"] = data;
    return envelope.dump(4);
}

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += httplib::detail::encode_query_param(name) + "=" + httplib::detail::encode_query_param(value);
    }
    return body;
}

void BM_LoopbackSaves(benchmark::State& state) {
    std::filesystem::path db = std::filesystem::temp_directory_path() / "idlethrow-bench-server.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
    localserver::LocalServerOptions options;
    options.db_path = db.string();
    options.tables_path = IDLETHROW_SOURCE_DIR "/tests/localserver/tables_fixture.json";
    options.settings = {kAccessWord, kScript, "benchaeskey12345"};
    localserver::LocalServer server(std::move(options));
    if (!server.Start(0)) {
        state.SkipWithError(server.Error().c_str());
        return;
    }
    const std::string path = "/PHP/" + std::string(kScript) + ".php";

    for (auto _ : state) {
        std::atomic<int> next{0};
        std::atomic<int> errors{0};
        std::vector<std::vector<double>> latencies(kClients);
        auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                std::string aes = "benchPlayer" + std::to_string(c) + "==";
                std::string body = EncodeForm({{"allowedkey", kAccessWord},
                                               {"bundlecode", "100"},
                                               {"servertype", "Test"},
                                               {"FTYPE", "SAVE"},
                                               {"USERDATA", Envelope(aes)},
                                               {"UserID", "device-" + aes},
                                               {"AES_UserID", aes},
                                               {"HighScore", "57"},
                                               {"NickName", "Bench"},
                                               {"DeviceID", "device-" + aes}});
                httplib::Client client(localserver::LocalServer::kHost, server.Port());
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                client.set_read_timeout(kRequestTimeout);
                client.set_connection_timeout(kRequestTimeout);
                while (next.fetch_add(1) < kSaves) {
                    auto sent = std::chrono::steady_clock::now();
                    auto reply = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
                    latencies[c].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                            .count());
                    if (!reply || reply->status != 200 || reply->body.rfind("SERVERFIX", 0) == 0) ++errors;
                }
            });
        }
        for (auto& client : clients) client.join();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        std::vector<double> all;
        for (const auto& list : latencies) all.insert(all.end(), list.begin(), list.end());
        std::sort(all.begin(), all.end());
        auto percentile = [&](double p) {
            return all[static_cast<std::size_t>(p * static_cast<double>(all.size() - 1))];
        };
        state.counters["saves_per_second"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = percentile(0.50);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["max_ms"] = all.back();
        state.counters["errors"] = errors.load();
        state.counters["record_bytes"] = static_cast<double>(Envelope("benchPlayer0==").size());
    }
    server.Stop();
}
BENCHMARK(BM_LoopbackSaves)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
