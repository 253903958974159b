#pragma once
// Base of the fixtures that play on the game's own tables: the shipped table dump with its service
// holders, sounds and sprites, and the combat field built from the game's scene values, run in fixed
// 0.025 s frames. Each fixture adds its own part of the screen after the field.

#include <gtest/gtest.h>

#include <vector>

#include "combat/combat_scene.h"
#include "engine/recording_audio_backend.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/attend_data.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/table_loader.h"
#include "tests/support/game_services.h"

namespace combattest {

class ShippedFieldTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.025f;

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(kFrame);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
    PlayerSaveData& record() { return player->saveData(); }

    template <class T>
    static T Loaded(platform::Result<T> values) {
        EXPECT_TRUE(values.Ok()) << values.Error();
        return values.ValueOr({});
    }

    engine::RecordingAudioBackend audio;
    engine::Scene scene;
    testsupport::GameServices services = testsupport::GameServices::Add(scene);
    PlayerData* player = services.player;
    ItemTable* items = services.items;
    ETCTable* etc = services.etc;
    DungeonTable* dungeons = services.dungeons;
    Sound* sound = Sound::Create(services.object);
    SpriteLoader* sprites = SpriteLoader::Create(services.object);
    std::vector<AttendData> attendance;
    bool tablesLoaded = LoadTables();
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    CombatScene::Components field = CombatScene::Build(canvas, Loaded(CombatSceneValues::Load()));
    PlayerCombat* combat = field.combat;

  private:
    bool LoadTables() {
        const auto text = engine::Resources::LoadText("tables.json");
        EXPECT_TRUE(text.has_value());
        if (!text) return false;
        const platform::Status loaded =
            TableLoader::LoadDumpText(*text, {*items, *etc, *dungeons, etc->AttendList});
        EXPECT_TRUE(loaded.Ok()) << loaded.Error();
        return loaded.Ok();
    }
};

}  // namespace combattest
