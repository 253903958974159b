#pragma once
// Counts the global operator new calls of the calling thread, so a benchmark can report allocations
// per iteration (the local server's threads in the same process are not counted).

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

uint64_t AllocationCount();

// Notes the count when made; Report sets the "allocs_per_iter" counter from the loop it spanned.
class AllocationMeter {
  public:
    AllocationMeter() : start_(AllocationCount()) {}
    void Report(benchmark::State& state) const {
        state.counters["allocs_per_iter"] = benchmark::Counter(
            static_cast<double>(AllocationCount() - start_), benchmark::Counter::kAvgIterations);
    }

  private:
    uint64_t start_;
};

}  // namespace bench
