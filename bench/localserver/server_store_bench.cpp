// The store alone under the load bench's saves: each thread one player, each save the check and
// write a "SAVE" makes in its transaction. Commits are shared between threads, so this is the most
// saves a second the server can commit, whatever the HTTP side costs.

#include "localserver/server_store.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kSavesPerRun = 24000;
// About the size of the load bench's decoded record.
constexpr std::size_t kRecordBytes = 6000;

void BM_StoreSaves(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    std::filesystem::path db = std::filesystem::temp_directory_path() / "idlethrow-bench-store.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
    localserver::ServerStore store(db.string());
    const std::string record(kRecordBytes, 'r');

    for (auto _ : state) {
        std::atomic<int> budget{kSavesPerRun};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                const std::string aes = "benchPlayer" + std::to_string(t) + "==";
                for (std::int64_t save = 0; budget.fetch_sub(1) > 0; ++save) {
                    store.Transaction([&] {
                        benchmark::DoNotOptimize(store.LoadRecordTimes(aes));
                        store.StoreUserData(aes, record, {save, save});
                        benchmark::DoNotOptimize(store.CountMails(aes));
                    });
                }
            });
        }
        for (auto& worker : workers) worker.join();
    }
    state.counters["saves_per_second"] =
        benchmark::Counter(static_cast<double>(kSavesPerRun) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoreSaves)->Arg(1)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
