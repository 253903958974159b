// The engine's own cost per frame: a scene of active objects with trivial components, and the sequence
// phase resuming many waiting sequences.

#include <benchmark/benchmark.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sequence.h"

namespace {

constexpr float kFrame = 0.025f;

// Trivial work, so the figure is the engine's overhead.
class Counter : public engine::Component {
  public:
    int ticks = 0;

  protected:
    void Update() override { ++ticks; }
};

void BM_FrameWithActiveObjects(benchmark::State& state) {
    engine::Scene scene;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) scene.CreateObject("object")->AddComponent<Counter>();
    scene.Frame(kFrame);  // first frame runs every Start
    for (auto _ : state) scene.Frame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveObjects)->Arg(500);

engine::Sequence EveryFrame(int& steps) {
    for (;;) {
        co_await engine::NextFrame();
        ++steps;
    }
}

engine::Sequence LongWait() {
    co_await engine::Seconds(1e9f);
}

void BM_ResumeWaitingSequences(benchmark::State& state) {
    engine::Scene scene;
    auto* owner = scene.CreateObject("owner")->AddComponent<Counter>();
    int steps = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) owner->StartSequence(EveryFrame(steps));
    for (auto _ : state) scene.Frame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeWaitingSequences)->Arg(1000);

// Polling waits that are not over yet (timed waits count their step).
void BM_PollWaitingSequences(benchmark::State& state) {
    engine::Scene scene;
    auto* owner = scene.CreateObject("owner")->AddComponent<Counter>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) owner->StartSequence(LongWait());
    for (auto _ : state) scene.Frame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PollWaitingSequences)->Arg(1000);

}  // namespace
