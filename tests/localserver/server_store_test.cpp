#include "localserver/server_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/test_folder.h"

namespace localserver_test {
namespace {

using localserver::ServerStore;

std::string FreshDatabase(const std::string& name) {
    std::string path = (testsupport::TestArea("localserver") / name).string();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    return path;
}

// Transactions of many threads share commits; one that throws takes back only its own writes.
TEST(ServerStoreTest, AFailingTransactionAmongConcurrentOnesUndoesOnlyItsOwnWrites) {
    ServerStore store(FreshDatabase("ServerStoreTest.db"));
    constexpr int kThreads = 16;
    constexpr int kRounds = 20;
    std::atomic<int> thrown{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                std::string aes = "p" + std::to_string(t) + "-" + std::to_string(round);
                try {
                    store.Transaction([&] {
                        store.StoreUserData(aes, "record", {round, round});
                        if (t % 2 == 1) throw std::runtime_error("refused");
                    });
                } catch (const std::runtime_error&) {
                    ++thrown;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(thrown.load(), kThreads / 2 * kRounds);
    for (int t = 0; t < kThreads; ++t) {
        for (int round = 0; round < kRounds; ++round) {
            std::string aes = "p" + std::to_string(t) + "-" + std::to_string(round);
            bool kept = store.Transaction([&] { return store.HasUserData(aes); });
            EXPECT_EQ(kept, t % 2 == 0) << aes;
        }
    }
}

// Checkpoints run beside the commits; under a steady load of commits the WAL still starts again
// from its beginning instead of growing with every commit, and nothing committed is lost.
TEST(ServerStoreTest, TheWalStaysBoundedUnderASteadyLoadOfCommits) {
    const std::string path = FreshDatabase("ServerStoreWalTest.db");
    constexpr int kThreads = 16;
    constexpr int kSaves = 1000;
    const std::string record(8 * 1024, 'r');  // 16,000 saves of 3 pages: 48,000 WAL frames
    // Unbounded, the log would reach about 190 MB; a checkpoint that lags on a loaded machine may let it
    // pass the 40 MB where commits checkpoint themselves.
    constexpr std::uintmax_t kMostWalBytes = 120u << 20;
    std::uintmax_t largest_wal = 0;
    {
        ServerStore store(path);
        std::atomic<int> finished{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int save = 0; save < kSaves; ++save) {
                    store.Transaction([&] {
                        store.StoreUserData("p" + std::to_string(t), record + std::to_string(save),
                                            {save, save});
                    });
                }
                ++finished;
            });
        }
        while (finished < kThreads) {
            std::error_code error;
            largest_wal = std::max(largest_wal, std::filesystem::file_size(path + "-wal", error));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (auto& thread : threads) thread.join();
    }
    EXPECT_LT(largest_wal, kMostWalBytes);
    ServerStore reopened(path);
    for (int t = 0; t < kThreads; ++t) {
        auto stored = reopened.Transaction([&] { return reopened.LoadUserData("p" + std::to_string(t)); });
        EXPECT_EQ(stored, record + std::to_string(kSaves - 1)) << t;
    }
}

}  // namespace
}  // namespace localserver_test
