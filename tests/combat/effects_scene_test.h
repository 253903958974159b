#pragma once
// Test fixture for rage, potions, buffs, damage numbers and backgrounds: a scene with the player
// record, three potion rows, the HUD and sounds, combat state and the effects built from the game's
// own scene values, run in fixed frames with a fixed seed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/combat_effects_scene.h"
#include "combat/player_combat.h"
#include "engine/random.h"
#include "engine/recording_audio_backend.h"
#include "engine/scene.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "state/item_table.h"
#include "state/player_data.h"

namespace effectstest {

class EffectsSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.025f;
    static constexpr float kBuffLength = 60;

    EffectsSceneTest() {
        engine::Random::InitState(1);
        Localization::Reset();
        Buff row;
        row.remainTime_max = kBuffLength;
        items->buffs.assign(3, row);
        PlayerSaveData& r = record();
        r.BuffArray.assign(3, 0.0f);
        r.remain_potion.assign(3, 3);
        r.AchRecord.assign(PlayerSaveData::kAchTypeCount, 0);
        r.Level_dmg = 1000;
        player->RefreshEquipBonus();
        // Combat state only: its attack loop is not under test here.
        combat->SetEnabled(false);
    }
    ~EffectsSceneTest() override { Localization::Reset(); }

    void RunFrames(int count, float frame = kFrame) {
        for (int i = 0; i < count; ++i) scene.Frame(frame);
    }
    PlayerSaveData& record() { return player->saveData(); }
    int Plays(const std::string& clip) const {
        int count = 0;
        for (const std::string& played : audio.PlayedClips()) count += played == clip ? 1 : 0;
        return count;
    }
    static CombatEffectsValues Values() {
        auto values = CombatEffectsSceneValues::Load();
        EXPECT_TRUE(values.Ok()) << values.Error();
        return values.ValueOr({});
    }

    engine::RecordingAudioBackend audio;
    engine::Scene scene;
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    ItemTable* items = scene.CreateObject("ItemTable")->AddComponent<ItemTable>();
    PlayerData* player = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
    PlayerCombat* combat = scene.CreateObject("PlayerCombat")->AddComponent<PlayerCombat>();
    Sound* sound = Sound::Create(canvas);
    ReActUI* hud = ReActUI::Create(canvas);
    CombatEffectsScene::Components effects = CombatEffectsScene::Build(canvas, Values(), player);
};

}  // namespace effectstest
