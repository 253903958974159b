#pragma once
// Test fixture for the heroine and the world boss: the game's table dump and a new player's record,
// the combat field with its effects, HUD and pets, and the heroine and world boss screen built from
// the game's own scene values, run in fixed 0.025 s frames with a fixed seed.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "combat/effects/combat_effects_scene.h"
#include "combat/pet/pet_combat_scene.h"
#include "combat/world_boss/wb_scene.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "state/player_data.h"
#include "tests/combat/shipped_field_test.h"

namespace worldbosstest {

class WorldBossSceneTest : public combattest::ShippedFieldTest {
  protected:
    static constexpr uint32_t kSeed = 3;

    WorldBossSceneTest() {
        engine::Random::InitState(kSeed);
        player->DefaultUserDataLoad(false);
        // No stage fight runs behind the world boss: the tests drive the mode alone.
        combat->isStageInitialize = true;
    }
    ~WorldBossSceneTest() override {
        engine::Input::Reset();
        Localization::Reset();
    }

    // Runs until the predicate holds, at most `limit` seconds; false when it never did.
    template <class Predicate>
    bool RunUntil(Predicate done, float limit = 30) {
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) return true;
            scene.Frame(kFrame);
        }
        return done();
    }
    // Taps the middle of an object's rect in the next frame, as a player would.
    void TapOn(const engine::GameObject* object) {
        engine::Input::PressPointer(object->transform().worldRect().center());
        RunFrames(1);
    }

    const WB_Values::State& AttackState() const {
        for (const WB_Values::State& state : values.HeroineStates) {
            if (state.name == values.HeroineAttackState) return state;
        }
        ADD_FAILURE() << "no attack state";
        return values.HeroineStates.front();
    }

    // Presses enter and runs until the battle has started.
    void Enter() {
        manager->WB_Entrace();
        ASSERT_TRUE(RunUntil([this] { return manager->isWBStart; }));
    }
    // Runs the attack window out; the counter starts.
    void RunToCounter() {
        ASSERT_TRUE(RunUntil([this] { return manager->isWBActionStart; }));
    }
    // The counter's buttons of the side it chose: the one whose boss scale faces it.
    std::vector<TouchBtnReceiver*>& CounterButtons() {
        const bool left = wb.boss->pivot->transform().localScale().x > 0;
        return left ? manager->StrongAttackTouchButtons_Left : manager->StrongAttackTouchButtons_Right;
    }
    // During a counter: touches each button as it shows, except the one at `skip` (-1: none), until
    // the counter ends.
    void PlayCounter(int skip) {
        std::vector<TouchBtnReceiver*> buttons = CounterButtons();
        std::vector<bool> touched(buttons.size(), false);
        ASSERT_TRUE(RunUntil([&] {
            for (size_t i = 0; i < buttons.size(); ++i) {
                if (!touched[i] && buttons[i]->isShown() && static_cast<int>(i) != skip) {
                    touched[i] = true;
                    TapOn(buttons[i]->pivot);
                }
            }
            return !manager->isWBActionStart;
        }));
    }

    static int LinesContaining(const engine::LogCapture& log, std::string_view text) {
        int count = 0;
        for (const auto& entry : log.Entries())
            count += entry.message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    PetCombat* roster = PetCombatScene::Build(field.field, Loaded(PetCombatSceneValues::Load()), player);
    ReActUI* hud = ReActUI::Create(canvas);
    CombatEffectsScene::Components effects =
        CombatEffectsScene::Build(canvas, Loaded(CombatEffectsSceneValues::Load()), player);
    WB_Values values = Loaded(WB_SceneValues::Load());
    WB_Scene::Components wb = WB_Scene::Build(canvas, field.field, values);
    WB_Manager* manager = wb.manager;
    PlayerSkelContorl* heroine = wb.heroine;
};

}  // namespace worldbosstest
