// Drawing a busy boss frame of the real game (the boss with its bar and portrait, shots in flight, gold
// on its way to the counter, damage numbers, the HUD and the menu bar) with SDL's software renderer, at
// the window's starting size and at the full canvas size of the screenshots.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "app/game_world.h"
#include "app/scene_renderer.h"
#include "app/text_painter.h"
#include "bench/combat/busy_fight.h"
#include "engine/input.h"
#include "engine/log.h"
#include "startup/game_initialize.h"
#include "state/player_data.h"

namespace {

// The game entered as a guest (the headless player's start-up, the tutorial tapped through), fighting
// the boss of a stage it cannot beat.
class BossFrame {
  public:
    static constexpr int kEnterFrames = 60 * 40;

    BossFrame() {
        line_.mode = CommandLine::Mode::Headless;
        line_.dataDir = (std::filesystem::temp_directory_path() / ("idlethrow-render-bench-" + std::to_string(getpid()))).string();
        world_ = GameWorld::Create(line_).Value();
        engine::Scene& scene = world_->scene();
        for (int frame = 1; frame <= kEnterFrames && !Entered(); ++frame) {
            world_->WaitForReplies();
            if (frame % 20 == 0 && world_->isTalking()) engine::Input::PressPointer(world_->fieldTapPoint());
            scene.Frame(BusyFight::kFrame);
        }
        if (!Entered()) engine::Log::Error("bench: the game did not enter within a minute");
        busy_.combat = scene.FindObjectOfType<PlayerCombat>();
        busy_.weapon = busy_.combat->weaponControl;
        busy_.pickups = ParticleGold::Instance();
        busy_.numbers = ShowDmgText::Instance();
        busy_.EnterUnbeatableBoss(scene, PlayerData::Instance()->saveData());
    }
    ~BossFrame() {
        world_->Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(line_.dataDir, ignored);
    }

    // The next frame of the fight, topped up to the busy counts.
    void Step() {
        busy_.TopUp();
        world_->scene().Frame(BusyFight::kFrame);
    }
    const engine::Scene& scene() const { return world_->scene(); }
    const BusyFight& busy() const { return busy_; }

  private:
    bool Entered() const { return GameInitialize::Instance()->isEntered() && !world_->isTalking(); }

    CommandLine line_;
    std::unique_ptr<GameWorld> world_;
    BusyFight busy_;
};

void BM_DrawBusyBossFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    BossFrame fight;
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        TextPainter text(renderer, TextPainter::FindFont());
        SceneRenderer painter(renderer, text);
        fight.Step();
        painter.Draw(fight.scene(), w, h);  // the pictures are rasterised once, before timing
        for (auto _ : state) {
            state.PauseTiming();
            fight.Step();
            state.ResumeTiming();
            painter.Draw(fight.scene(), w, h);
            SDL_RenderPresent(renderer);
        }
    }
    state.counters["shots"] = fight.busy().Shots();
    state.counters["pickups"] = fight.busy().Pickups();
    state.counters["entered"] = GameInitialize::Instance()->isEntered() ? 1 : 0;
    state.counters["boss_bar"] = fight.busy().combat->boss->gameObject()->activeInHierarchy() ? 1 : 0;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawBusyBossFrame)->Args({450, 800})->Args({720, 1280})->Unit(benchmark::kMillisecond);

}  // namespace
