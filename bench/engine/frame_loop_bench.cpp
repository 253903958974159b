// The engine's own cost per frame: a scene of active objects with trivial components beside hidden
// panels, objects made and destroyed while it runs, the sequence phase resuming many waiting
// sequences, what a tap adds to a frame of a screen of UI, and allocations counted per frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <string>

#include "bench/common/allocation_count.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sequence.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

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

engine::Sequence Flash(int& flashes) {
    ++flashes;
    co_await engine::Seconds(0.1f);
    --flashes;
}

// Starts a short sequence and a delayed call every frame, as a hit flash and a sound do.
class Flasher : public engine::Component {
  public:
    int flashes = 0;
    int calls = 0;

  protected:
    void Update() override {
        StartSequence(Flash(flashes));
        Invoke([this] { ++calls; }, 0.05f);
    }
};

// Once the first ones have ended, the sequences started in a frame allocate nothing.
void BM_FrameStartingSequences(benchmark::State& state) {
    engine::Scene scene;
    scene.CreateObject("flasher")->AddComponent<Flasher>();
    for (int i = 0; i < 10; ++i) scene.Frame(kFrame);
    const bench::AllocationMeter allocations;
    for (auto _ : state) scene.Frame(kFrame);
    allocations.Report(state);
    state.SetLabel("goal: no allocation");
}
BENCHMARK(BM_FrameStartingSequences)->Unit(benchmark::kMicrosecond);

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

// Moves its object a little every frame, as damage numbers and pickups float.
class Drifter : public engine::Component {
  protected:
    void Update() override {
        const float x = static_cast<float>(engine::Time::frameCount() % 40);
        transform().SetAnchoredPosition({x, transform().anchoredPosition().y});
    }
};

// A 720 x 1280 screen: a background, 30 buttons with a label each, a scrolled list of 40 rows (a
// picture, a label and a button each), 30 floating labels that move every frame, and a hidden window
// of 100 rows; about 300 raycast targets in all.
struct UiScreen {
    static constexpr int kButtons = 30;
    static constexpr int kListRows = 40;
    static constexpr int kFloaters = 30;
    static constexpr engine::Vector2 kMiss{700, 1260};      // on the background only
    static constexpr engine::Vector2 kFirstButton{60, 60};  // drawn early: the walk passes most targets

    explicit UiScreen(engine::Scene& scene) {
        engine::GameObject* canvas = scene.CreateObject("Canvas");
        canvas->transform().SetPosition({360, 640});
        canvas->transform().SetSize({720, 1280});
        auto child = [&scene](const char* name, engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
            engine::GameObject* o = scene.CreateObject(name, parent);
            o->transform().SetAnchor({0, 0});
            o->transform().SetAnchoredPosition(at);
            o->transform().SetSize(size);
            return o;
        };
        auto button = [&](const char* name, engine::GameObject* parent, engine::Vector2 at) {
            engine::GameObject* o = child(name, parent, at, {100, 60});
            o->AddComponent<engine::Image>();
            o->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
            child("label", o, {50, 30}, {90, 40})->AddComponent<engine::Text>()->text = "Label";
            return o;
        };
        // The background catches no taps, so a tap off the buttons looks at every target.
        child("background", canvas, {360, 640}, {720, 1280})->AddComponent<engine::Image>()->SetRaycastTarget(false);
        for (int i = 0; i < kButtons; ++i) {
            button("button", canvas, {60 + 120 * static_cast<float>(i % 6), 60 + 80 * static_cast<float>(i / 6)});
        }
        engine::GameObject* viewObject = child("list", canvas, {360, 800}, {600, 400});
        viewObject->AddComponent<engine::Image>();
        auto* view = viewObject->AddComponent<engine::ScrollView>();
        view->content = scene.CreateObject("content", viewObject);
        view->SetContentSize({600, 100 * kListRows});
        for (int i = 0; i < kListRows; ++i) {
            engine::GameObject* row = child("row", view->content, {300, -50 - 100 * static_cast<float>(i)}, {600, 100});
            row->AddComponent<engine::Image>();
            child("name", row, {200, 50}, {300, 40})->AddComponent<engine::Text>()->text = "Row";
            button("buy", row, {500, 50});
        }
        for (int i = 0; i < kFloaters; ++i) {
            engine::GameObject* floater = child("number", canvas, {0, 300 + 20 * static_cast<float>(i)}, {80, 30});
            floater->AddComponent<engine::Text>()->text = "1.23a";
            floater->AddComponent<Drifter>();
        }
        engine::GameObject* window = child("window", canvas, {360, 640}, {600, 1000});
        for (int i = 0; i < 100; ++i) button("row", window, {300, 20 + 10 * static_cast<float>(i)});
        window->SetActive(false);
    }

    int clicks = 0;
};

// Frames in pairs, one plain and one with a tap, each timed on its own; "tap_extra_us" is what the tap
// adds to its frame. Arg 0 taps off the buttons (every target looked at), arg 1 the button drawn first.
void BM_TapFrameInUi(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Scene scene;
    UiScreen screen(scene);
    const engine::Vector2 point = state.range(0) == 0 ? UiScreen::kMiss : UiScreen::kFirstButton;
    for (int i = 0; i < 3; ++i) scene.Frame(kFrame);
    Clock::duration plain{};
    Clock::duration tapped{};
    const bench::AllocationMeter allocations;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.Frame(kFrame);
        const auto middle = Clock::now();
        engine::Input::PressPointer(point);
        scene.Frame(kFrame);
        plain += middle - start;
        tapped += Clock::now() - middle;
    }
    allocations.Report(state);
    const auto perFrameUs = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["plain_us"] = perFrameUs(plain);
    state.counters["tap_extra_us"] = perFrameUs(tapped) - perFrameUs(plain);
    state.counters["clicks"] = screen.clicks > 0 ? 1 : 0;
    state.SetLabel("goal: tap_extra_us < 2, no allocation");
}
BENCHMARK(BM_TapFrameInUi)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
