// The engine's own cost per frame: a scene of active objects with trivial components beside hidden
// panels, objects made and destroyed while it runs, the sequence phase resuming many waiting
// sequences, and allocations counted per frame.

#include <benchmark/benchmark.h>

#include <deque>

#include "bench/common/allocation_count.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sequence.h"

namespace {

constexpr float kFrame = 0.025f;
constexpr int kActiveObjects = 500;
constexpr int kHiddenPanels = 20;
constexpr int kRowsPerPanel = 100;  // 20 x 100 = 2,000 components on hidden panels
constexpr int kAnimators = 50;

// Trivial work, so the figure is the engine's overhead.
class Counter : public engine::Component {
  public:
    int ticks = 0;

  protected:
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

// The active objects, each with a counter, beside panels made hidden with a counter on every row,
// as the game keeps its closed windows.
void FillScene(engine::Scene& scene) {
    for (int i = 0; i < kActiveObjects; ++i) scene.CreateObject("object")->AddComponent<Counter>();
    for (int p = 0; p < kHiddenPanels; ++p) {
        engine::GameObject* panel = scene.CreateObject("panel");
        for (int r = 0; r < kRowsPerPanel; ++r) scene.CreateObject("row", panel)->AddComponent<Counter>();
        panel->SetActive(false);
    }
}

void BM_FrameWithActiveObjects(benchmark::State& state) {
    engine::Scene scene;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) scene.CreateObject("object")->AddComponent<Counter>();
    scene.Frame(kFrame);  // first frame runs every Start
    for (auto _ : state) scene.Frame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveObjects)->Arg(500);

// Nothing new in the frame: 500 counters, 50 looping animators passing an event each cycle, and
// 2,000 components on hidden panels. A steady frame allocates nothing.
void BM_SteadyFrame(benchmark::State& state) {
    engine::Scene scene;
    FillScene(scene);
    int events = 0;
    for (int i = 0; i < kAnimators; ++i) {
        auto* animator = scene.CreateObject("animated")->AddComponent<engine::Animator>();
        animator->AddState("Idle", 0.5f, true);
        animator->AddEvent("Idle", 0.25f, "step");
        animator->onAnimationEvent.AddListener([&events](const std::string&) { ++events; });
    }
    for (int i = 0; i < 3; ++i) scene.Frame(kFrame);  // starts done, lists settled
    const bench::AllocationMeter allocations;
    for (auto _ : state) scene.Frame(kFrame);
    allocations.Report(state);
    state.SetLabel("goal: no allocation");
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

// The same active objects and hidden panels, with one object made and one destroyed every frame.
void BM_FrameMakingAndDestroying(benchmark::State& state) {
    engine::Scene scene;
    FillScene(scene);
    std::deque<engine::GameObject*> made;
    for (int i = 0; i < 3; ++i) {
        made.push_back(scene.CreateObject("made"));
        made.back()->AddComponent<Counter>();
        scene.Frame(kFrame);
    }
    const bench::AllocationMeter allocations;
    for (auto _ : state) {
        made.push_back(scene.CreateObject("made"));
        made.back()->AddComponent<Counter>();
        scene.Destroy(made.front());
        made.pop_front();
        scene.Frame(kFrame);
    }
    allocations.Report(state);
    state.SetLabel("goal < 5 us");
}
BENCHMARK(BM_FrameMakingAndDestroying)->Unit(benchmark::kMicrosecond);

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
    const bench::AllocationMeter allocations;
    for (auto _ : state) scene.Frame(kFrame);
    allocations.Report(state);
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
