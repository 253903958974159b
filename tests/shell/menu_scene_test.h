#pragma once
// Test fixture: the HUD with the game's service holders, the sounds, sprites and the window registry,
// run in fixed 0.025 s frames with English texts; windows are plain panels named after their roles.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/recording_audio_backend.h"
#include "shell/draw_view_data.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "state/dungeon_table.h"
#include "state/player_data.h"
#include "state/ui_builder.h"
#include "tests/shell/shell_scene_test.h"
#include "tests/support/game_services.h"

namespace shelltest {

class MenuSceneTest : public ShellSceneTest {
  protected:
    MenuSceneTest() {
        Localization::SetLanguage("EN");
        hud->links.isCombatPause = [this] { return paused; };
        hud->links.isCombatWorldBoss = [this] { return worldBoss; };
    }

    // A hidden window under the canvas, registered under its role name.
    engine::GameObject* AddWindow(std::string name, DrawView_Data::Window window = {}) {
        engine::GameObject* root = UiBuilder::Panel(canvas, std::move(name), kWindowBox)->gameObject();
        root->SetActive(false);
        views->Register(root, std::move(window));
        return root;
    }
    // The key goes down in the next frame, which is run.
    void Press(std::string_view key) {
        engine::Input::PressKey(key);
        RunFrames(1);
    }
    bool ExitShowing() const { return hud->Sort_GameExit->activeSelf(); }
    int MenuSounds() const {
        const auto clips = backend.PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), "sfx_menu_touch"));
    }

    static constexpr UiBuilder::Box kWindowBox{{0, 0}, {400, 400}};

    engine::RecordingAudioBackend backend;
    testsupport::GameServices services = testsupport::GameServices::Add(scene);
    PlayerData* player = services.player;
    DungeonTable* dungeons = services.dungeons;
    Sound* sound = Sound::Create(canvas);
    // A change of the stored language draws the achievement pictures again.
    SpriteLoader* sprites = SpriteLoader::Create(canvas);
    ReActUI* hud = ReActUI::Create(canvas);
    DrawView_Data* views = DrawView_Data::Create(canvas);
    bool paused = false;
    bool worldBoss = false;
};

}  // namespace shelltest
