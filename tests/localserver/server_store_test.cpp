#include "localserver/server_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

namespace localserver_test {
namespace {

using localserver::ServerStore;

std::string FreshDatabase(const std::string& name) {
    const char* root = std::getenv("IDLETHROW_TEST_TMP");
    std::filesystem::path dir = std::filesystem::path(root ? root : "/tmp") / "localserver";
    std::filesystem::create_directories(dir);
    std::string path = (dir / name).string();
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

}  // namespace
}  // namespace localserver_test
