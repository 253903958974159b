// The cost of one frame of a busy fight (a boss, 30 shots in flight, 30 gold pickups, 30 damage numbers
// and two buffs running), what a tap adds to a frame of the whole game, and how much faster than real
// time the headless runner plays an hour; allocations are counted per frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/command_line.h"
#include "app/game_world.h"
#include "app/headless_runner.h"
#include "bench/common/allocation_count.h"
#include "combat/boss_status.h"
#include "combat/combat_effects_scene.h"
#include "combat/combat_scene.h"
#include "combat/enemy_receiver.h"
#include "combat/game_util_combat.h"
#include "combat/player_bullet.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/table_loader.h"

namespace {

constexpr float kFrame = 0.025f;
constexpr int kBusyCount = 30;
constexpr int32_t kBossStage = 45;
constexpr float kLongBuff = 1e6f;

// The game's scene over the game's tables, fighting the boss of a stage that it cannot beat.
class BusyFight {
  public:
    BusyFight() {
        engine::Random::InitState(1);
        engine::GameObject* services = scene.CreateObject("Services");
        player = services->AddComponent<PlayerData>();
        services->AddComponent<ItemTable>();
        services->AddComponent<ETCTable>();
        services->AddComponent<DungeonTable>();
        Sound::Create(services);
        SpriteLoader::Create(services);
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
        effectsValues.DamageNumberPool = kBusyCount;
        effects = CombatEffectsScene::Build(canvas, effectsValues, player);

        player->DefaultUserDataLoad(false);
        PlayerSaveData& data = player->saveData();
        data.stage = kBossStage;
        data.BuffArray[0] = kLongBuff;  // attack
        data.BuffArray[1] = kLongBuff;  // speed
        parts.combat->InitPlayerCombat();
        for (int i = 0; i < 200; ++i) scene.Frame(kFrame);
        parts.combat->boss->HP = parts.combat->boss->HP_MAX = mpz_class("1000000000000000000000000000000");
    }

    int Shots() const {
        int shots = 0;
        for (const engine::GameObject* child : parts.combat->Attack_Particle_Group->children()) {
            shots += child->GetComponent<PlayerBullet>() && !child->destroyRequested() ? 1 : 0;
        }
        return shots;
    }
    int Pickups() const {
        int pickups = 0;
        for (const engine::GameObject* child : parts.pickups->gameObject()->children()) {
            pickups += child->destroyRequested() ? 0 : 1;
        }
        return pickups;
    }
    // The boss is in the fight, not withdrawn after a time-out.
    bool BossFighting() const {
        const EnemyReceiver* boss = parts.combat->boss;
        return parts.combat->combatType == CombatType::Boss && boss != nullptr && !boss->isWithdrawn;
    }
    // Tops the shots, pickups and damage numbers up to the busy counts, and the boss timer to its full
    // limit, so every frame fights the boss.
    void TopUp() {
        if (BossStatus* status = BossStatus::Instance()) status->time = BossStatus::BossTimeLimit;
        for (int shots = Shots(); shots < kBusyCount; ++shots) {
            parts.weapon->Fire(BulletType::normal, parts.combat->boss);
        }
        for (int pickups = Pickups(); pickups < kBusyCount; ++pickups) {
            parts.pickups->DropTheGold(1, GameUtil::kBossGoldPoint);
        }
        for (int i = 0; i < kBusyCount; ++i) effects.numbers->show("1.23a", {400, 600, 0}, i % 2 == 0);
    }

    engine::Scene scene;
    std::vector<AttendData> attendance;
    PlayerData* player = nullptr;
    CombatScene::Components parts{};
    CombatEffectsScene::Components effects{};
};

void BM_BusyFightFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    BusyFight fight;
    int64_t bossFrames = 0;
    const bench::AllocationMeter allocations;
    for (auto _ : state) {
        fight.TopUp();
        fight.scene.Frame(kFrame);
        bossFrames += fight.BossFighting() ? 1 : 0;
    }
    allocations.Report(state);
    state.SetLabel("goal < 10 us");
    // What the frames carried, so the figure is known to be of a busy boss fight.
    state.counters["boss_frames"] =
        benchmark::Counter(static_cast<double>(bossFrames), benchmark::Counter::kAvgIterations);
    state.counters["shots"] = fight.Shots();
    state.counters["pickups"] = fight.Pickups();
    state.counters["log_lines"] = static_cast<double>(quiet.Entries().size());
    state.counters["buffs"] = static_cast<double>(fight.player->saveData().BuffArray[0] > 0) +
                              static_cast<double>(fight.player->saveData().BuffArray[1] > 0);
}
BENCHMARK(BM_BusyFightFrame)->Unit(benchmark::kMicrosecond);

CommandLine HeadlessLine(double seconds) {
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.seconds = seconds;
    line.tapsPerSecond = 5;
    line.seed = 1;
    return line;
}

// The whole game after a minute of play: frames in pairs, one plain and one with a tap on the field,
// each timed on its own; "tap_extra_us" is what the tap adds to its frame.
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
        if (frame % (HeadlessRunner::kFramesPerSecond / 5) == 0) engine::Input::PressPointer(world.NextTapPoint());
        world.WaitForStartupReply();
        world.scene().Frame(kFrame);
    }
    Clock::duration plain{};
    Clock::duration tapped{};
    for (auto _ : state) {
        const auto start = Clock::now();
        world.scene().Frame(kFrame);
        const auto middle = Clock::now();
        engine::Input::PressPointer(world.fieldTapPoint());
        world.scene().Frame(kFrame);
        plain += middle - start;
        tapped += Clock::now() - middle;
    }
    const auto perFrameUs = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["plain_us"] = perFrameUs(plain);
    state.counters["tap_us"] = perFrameUs(tapped);
    state.counters["tap_extra_us"] = perFrameUs(tapped) - perFrameUs(plain);
    state.SetLabel("goal: tap_extra_us < 2");
    world.Shutdown();
}
BENCHMARK(BM_TapFrameOverPlainFrame)->Unit(benchmark::kMicrosecond);

void BM_HeadlessHour(benchmark::State& state) {
    engine::LogCapture quiet;
    const CommandLine line = HeadlessLine(3600);
    double wall = 0;
    double allocationsPerFrame = 0;
    for (auto _ : state) {
        auto made = GameWorld::Create(line);
        if (!made) {
            state.SkipWithError(made.Error().c_str());
            return;
        }
        GameWorld& world = *made.Value();
        const uint64_t before = bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        const platform::Json report = HeadlessRunner(world, line).Run();
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocationsPerFrame =
            static_cast<double>(bench::AllocationCount() - before) / report["frames"].get<double>();
    }
    state.counters["simulated_per_wall_second"] = line.seconds / wall;
    state.counters["allocs_per_frame"] = allocationsPerFrame;
    state.SetLabel("goal: simulated_per_wall_second >= 5000, no allocation in a steady frame");
}
BENCHMARK(BM_HeadlessHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
