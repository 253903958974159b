// The cost of one frame of a busy fight (a boss, 30 shots in flight, 30 gold pickups, 30 damage numbers
// and two buffs running), and how much faster than real time the headless runner plays an hour.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/command_line.h"
#include "app/game_world.h"
#include "app/headless_runner.h"
#include "combat/combat_effects_scene.h"
#include "combat/combat_scene.h"
#include "combat/game_util_combat.h"
#include "combat/player_bullet.h"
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
        canvas->transform().SetPosition(GameWorld::kCanvasCentre);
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
    // Tops the shots, pickups and damage numbers up to the busy counts.
    void TopUp() {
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
    for (auto _ : state) {
        state.PauseTiming();
        fight.TopUp();
        state.ResumeTiming();
        fight.scene.Frame(kFrame);
    }
    // What the last frame carried, so the figure is known to be of a busy fight.
    state.counters["shots"] = fight.Shots();
    state.counters["pickups"] = fight.Pickups();
    state.counters["log_lines"] = static_cast<double>(quiet.Entries().size());
    state.counters["buffs"] = static_cast<double>(fight.player->saveData().BuffArray[0] > 0) +
                              static_cast<double>(fight.player->saveData().BuffArray[1] > 0);
}
BENCHMARK(BM_BusyFightFrame)->Unit(benchmark::kMicrosecond);

void BM_HeadlessHour(benchmark::State& state) {
    engine::LogCapture quiet;
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.seconds = 3600;
    line.tapsPerSecond = 5;
    line.seed = 1;
    double wall = 0;
    for (auto _ : state) {
        GameWorld world(line);
        const auto start = std::chrono::steady_clock::now();
        HeadlessRunner(world, line).Run();
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["simulated_per_wall_second"] = line.seconds / wall;
}
BENCHMARK(BM_HeadlessHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
