// The cost of one frame of a busy fight (a boss, 30 shots in flight, 30 gold pickups, 30 damage numbers
// and two buffs running), what a tap adds to a frame of the whole game, and how much faster than real
// time the headless runner plays an hour; allocations are counted per frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/command_line.h"
#include "app/game_world.h"
#include "app/headless_runner.h"
#include "bench/combat/busy_fight.h"
#include "bench/combat/quiet_frames.h"
#include "bench/common/allocation_count.h"
#include "combat/combat_scene.h"
#include "combat/effects/combat_effects_scene.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "shell/localization_update_component_text.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/table_loader.h"

namespace {

constexpr float kFrame = BusyFight::kFrame;
constexpr float kLongBuff = 1e6f;

// The game's scene over the game's tables, fighting the boss of a stage that it cannot beat.
class BossScene {
  public:
    BossScene() {
        engine::Random::InitState(1);
        engine::GameObject* services = scene.CreateObject("Services");
        player = services->AddComponent<PlayerData>();
        services->AddComponent<ItemTable>();
        services->AddComponent<ETCTable>();
        services->AddComponent<DungeonTable>();
        Sound::Create(services);
        SpriteLoader::Create(services);
        LocalizationUpdateComponentText::Create(services);
        const auto tables = engine::Resources::LoadText("tables.json");
        const TableLoader::Targets targets{*ItemTable::Instance(), *ETCTable::Instance(),
                                           *DungeonTable::Instance(), attendance};
        if (!tables || !TableLoader::LoadDumpText(*tables, targets)) engine::Log::Error("bench: no tables");

        engine::GameObject* canvas = scene.CreateObject("Canvas");
        canvas->transform().SetPosition({360, 640});
        canvas->transform().SetSize({720, 1280});
        parts = CombatScene::Build(canvas, CombatSceneValues::Load().Value());
        ReActUI::Create(canvas);
        CombatEffectsValues effectsValues = CombatEffectsSceneValues::Load().Value();
        effectsValues.DamageNumberPool = BusyFight::kCount;
        effects = CombatEffectsScene::Build(canvas, effectsValues, player);

        player->DefaultUserDataLoad(false);
        PlayerSaveData& data = player->saveData();
        data.BuffArray[0] = kLongBuff;  // attack
        data.BuffArray[1] = kLongBuff;  // speed
        busy().EnterUnbeatableBoss(scene, data);
    }

    BusyFight busy() const { return {parts.combat, parts.weapon, parts.pickups, effects.numbers}; }

    engine::Scene scene;
    std::vector<AttendData> attendance;
    PlayerData* player = nullptr;
    CombatScene::Components parts{};
    CombatEffectsScene::Components effects{};
};

void BM_BusyFightFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    BossScene fight;
    const BusyFight busy = fight.busy();
    int64_t bossFrames = 0;
    const bench::AllocationMeter allocations;
    for (auto _ : state) {
        // Counting what is in flight is the benchmark's bookkeeping, not the frame's work. It is left
        // out by timing the frame on the wall clock: pausing the benchmark's timers would read the
        // thread's CPU clock, a system call, twice a frame, and part of that lands in the figure.
        const int shots = busy.Shots();
        const int dropped = busy.Pickups();
        const auto start = std::chrono::steady_clock::now();
        busy.TopUpFrom(shots, dropped);
        fight.scene.Frame(kFrame);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        bossFrames += busy.BossFighting() ? 1 : 0;
    }
    allocations.Report(state);
    state.SetLabel("goal < 10 us");
    // What the frames carried, so the figure is known to be of a busy boss fight.
    state.counters["boss_frames"] =
        benchmark::Counter(static_cast<double>(bossFrames), benchmark::Counter::kAvgIterations);
    state.counters["shots"] = busy.Shots();
    state.counters["pickups"] = busy.Pickups();
    state.counters["log_lines"] = static_cast<double>(quiet.Entries().size());
    state.counters["buffs"] = static_cast<double>(fight.player->saveData().BuffArray[0] > 0) +
                              static_cast<double>(fight.player->saveData().BuffArray[1] > 0);
}
// A fixed number of frames, so that every repetition plays the same fight.
BENCHMARK(BM_BusyFightFrame)->UseManualTime()->Iterations(50000)->Unit(benchmark::kMicrosecond);

CommandLine HeadlessLine(double seconds) {
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.seconds = seconds;
    line.tapsPerSecond = 5;
    line.seed = 1;
    return line;
}

// The whole game after a minute of play: frames in pairs, one plain and one with a tap on the field,
// each timed on its own; "tap_extra_us" is what the tap adds to its frame. An untimed frame after every
// third pair moves the tap frames through every frame count, so work the game does every even number of
// frames (saves, timers) falls on plain and tap frames alike.
void BM_TapFrameOverPlainFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::LogCapture quiet;
    const CommandLine line = HeadlessLine(0);
    auto made = GameWorld::Create(line);
    if (!made) {
        state.SkipWithError(made.Error().c_str());
        return;
    }
    GameWorld& world = *made.Value();
    for (int frame = 1; frame <= 60 * HeadlessRunner::kFramesPerSecond; ++frame) {
        if (frame % (HeadlessRunner::kFramesPerSecond / 5) == 0)
            engine::Input::PressPointer(world.NextTapPoint());
        world.WaitForReplies();
        world.scene().Frame(kFrame);
    }
    Clock::duration plain{};
    Clock::duration tapped{};
    for (int pair = 1; auto _ : state) {
        if (pair++ % 3 == 0) world.scene().Frame(kFrame);
        const auto start = Clock::now();
        world.scene().Frame(kFrame);
        const auto middle = Clock::now();
        engine::Input::PressPointer(world.fieldTapPoint());
        world.scene().Frame(kFrame);
        plain += middle - start;
        tapped += Clock::now() - middle;
    }
    const auto perFrameUs = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["plain_us"] = perFrameUs(plain);
    state.counters["tap_us"] = perFrameUs(tapped);
    state.counters["tap_extra_us"] = perFrameUs(tapped) - perFrameUs(plain);
    state.SetLabel("goal: tap_extra_us < 2");
    world.Shutdown();
}
BENCHMARK(BM_TapFrameOverPlainFrame)->Unit(benchmark::kMicrosecond);

// An hour of headless play: how much faster than real time, and the allocations per frame, in all and
// in the frames where nothing new happens (no save sent or answered, no stage start or clear, no new wave).
void BM_HeadlessHour(benchmark::State& state) {
    engine::LogCapture quiet;
    const CommandLine line = HeadlessLine(3600);
    double wall = 0;
    double allocationsPerFrame = 0;
    double allocatingFrames = 0;
    double quietAllocations = 0;
    double quietAllocatingFrames = 0;
    for (auto _ : state) {
        auto made = GameWorld::Create(line);
        if (!made) {
            state.SkipWithError(made.Error().c_str());
            return;
        }
        GameWorld& world = *made.Value();
        QuietFrames frames(world);
        const uint64_t before = bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        const platform::Json report = HeadlessRunner(world, line).Run();
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames.Finish();
        allocationsPerFrame =
            static_cast<double>(bench::AllocationCount() - before) / report["frames"].get<double>();
        allocatingFrames = static_cast<double>(frames.allocatingFrames());
        quietAllocations = static_cast<double>(frames.quietAllocations());
        quietAllocatingFrames = static_cast<double>(frames.quietAllocatingFrames());
    }
    state.counters["simulated_per_wall_second"] = line.seconds / wall;
    state.counters["allocs_per_frame"] = allocationsPerFrame;
    // After the start-up: frames that allocate at all, and the allocations (and frames) among the quiet ones.
    state.counters["allocating_frames"] = allocatingFrames;
    state.counters["quiet_frame_allocs"] = quietAllocations;
    state.counters["quiet_allocating_frames"] = quietAllocatingFrames;
    state.SetLabel("goal: simulated_per_wall_second >= 5000, quiet_frame_allocs 0");
}
BENCHMARK(BM_HeadlessHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
