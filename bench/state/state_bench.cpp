// Number texts against GMP's own decimal conversion, stage hit points, and the save record's
// JSON round trip.

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/state/played_record.h"
#include "state/player_save_json.h"
#include "state/unit_math.h"

namespace {

using bench::NumberOfGroups;
using bench::PlayedRecord;

void GroupCounts(benchmark::internal::Benchmark* bench) {
    for (int groups : {2, 7, 20, 40, 60}) bench->Arg(groups);
}

void BM_BigToText(benchmark::State& state) {
    const mpz_class value = NumberOfGroups(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(UnitMath::BigToText(value));
}
BENCHMARK(BM_BigToText)->Apply(GroupCounts);

// GMP's own decimal text of the same numbers, into a buffer of the caller's, as the yardstick.
class MpzText {
  public:
    explicit MpzText(const mpz_class& value)
        : value_(value), buffer_(mpz_sizeinbase(value.get_mpz_t(), 10) + 2) {}
    const char* Write() { return mpz_get_str(buffer_.data(), 10, value_.get_mpz_t()); }

  private:
    const mpz_class& value_;
    std::vector<char> buffer_;
};

void BM_MpzGetStr(benchmark::State& state) {
    const mpz_class value = NumberOfGroups(state.range(0));
    MpzText text(value);
    for (auto _ : state) benchmark::DoNotOptimize(text.Write());
}
BENCHMARK(BM_MpzGetStr)->Apply(GroupCounts);

// Both conversions timed in turn inside one loop, so a busy machine slows them alike; the
// "ratio" counter is the short text's cost over mpz_get_str's.
void BM_ShortTextOverMpzGetStr(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBatch = 256;
    const mpz_class value = NumberOfGroups(state.range(0));
    MpzText text(value);
    Clock::duration shortText{};
    Clock::duration getStr{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(UnitMath::BigToText(value));
        const auto middle = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(text.Write());
        shortText += middle - start;
        getStr += Clock::now() - middle;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(shortText) / std::chrono::duration<double>(getStr);
    state.SetLabel("goal: ratio <= 0.5");
}
BENCHMARK(BM_ShortTextOverMpzGetStr)->Apply(GroupCounts);

void BM_BigToFullText(benchmark::State& state) {
    const mpz_class value = NumberOfGroups(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(UnitMath::BigToFullText(value));
}
BENCHMARK(BM_BigToFullText)->Apply(GroupCounts);

void BM_ULongToText(benchmark::State& state) {
    uint64_t value = 18446744073709551615ull;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UnitMath::ULongToText(value));
        value = value * 6364136223846793005ull + 1;
    }
}
BENCHMARK(BM_ULongToText);

void BM_StageMonsterHp(benchmark::State& state) {
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(UnitMath::StageMonsterHp(level, CombatType::Normal));
}
BENCHMARK(BM_StageMonsterHp)->Arg(1)->Arg(1000)->Arg(10000)->Arg(100000);

// What a stage start does with the hit points: compute them and show them.
void BM_StageMonsterHpText(benchmark::State& state) {
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(UnitMath::BigToText(UnitMath::StageMonsterHp(level, CombatType::Boss)));
}
BENCHMARK(BM_StageMonsterHpText)->Arg(1)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_RecordToJsonText(benchmark::State& state) {
    const PlayerSaveData record = PlayedRecord(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PlayerSaveJson::ToText(record));
}
BENCHMARK(BM_RecordToJsonText)->Arg(0)->Arg(20);

void BM_RecordFromJsonText(benchmark::State& state) {
    const std::string text = PlayerSaveJson::ToText(PlayedRecord(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlayerSaveJson::FromText(text));
}
BENCHMARK(BM_RecordFromJsonText)->Arg(0)->Arg(20);

void BM_RecordJsonRoundTrip(benchmark::State& state) {
    const PlayerSaveData record = PlayedRecord(state.range(0));
    for (auto _ : state) {
        auto back = PlayerSaveJson::FromText(PlayerSaveJson::ToText(record));
        benchmark::DoNotOptimize(back);
    }
    if (state.range(0) == 20) state.SetLabel("goal < 40 us");
}
BENCHMARK(BM_RecordJsonRoundTrip)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

// The anchor: the general JSON library's bare parse and pretty dump of the same record text.
void BM_LibraryParseAndDump(benchmark::State& state) {
    const std::string text = PlayerSaveJson::ToText(PlayedRecord(state.range(0)));
    for (auto _ : state) {
        const auto json = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(json.dump(4));
    }
}
BENCHMARK(BM_LibraryParseAndDump)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
