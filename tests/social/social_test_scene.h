#pragma once
// Test scene of the social panels: the record and tables, the HUD, the reward popup, the clock, the
// message box and recovery panel, a disabled combat component for the pause state, run in fixed
// 0.025 s frames with the game's English texts. Equipment rows are built in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/player_combat.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "growth/get_item_popup.h"
#include "server/server_time.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "shell/sprite_loader.h"
#include "startup/db_connect_black.h"
#include "state/etc_table.h"
#include "state/item.h"
#include "state/item_table.h"
#include "state/pet.h"
#include "state/player_data.h"
#include "state/recorvery_system.h"

namespace socialtest {

class SocialTestScene : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.025f;
    // Equipment rows of the scene: 13 is a pet, the rest plain items with top level 5.
    static constexpr int32_t kEquipRows = 24;
    static constexpr int32_t kPetRow = 13;
    static constexpr int32_t kMaxLevel = 5;

    SocialTestScene();
    ~SocialTestScene() override;

    void RunFrames(int count);
    PlayerSaveData& record() { return player->saveData(); }
    std::string Text(const char* key) const { return Localization::GetText(key); }
    size_t PopupCount() const { return popup->queue().size(); }

    // The network cover shows.
    bool CoverShown() const { return cover->black->activeSelf(); }
    engine::Scene scene;
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    PlayerData* player = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
    ItemTable* items = scene.CreateObject("ItemTable")->AddComponent<ItemTable>();
    ETCTable* etc = scene.CreateObject("ETCTable")->AddComponent<ETCTable>();
    PlayerCombat* combat = scene.CreateObject("PlayerCombat")->AddComponent<PlayerCombat>();
    ServerTime* clock = ServerTime::Create(canvas);
    Notice* notice = Notice::Create(canvas);
    ReActUI* hud = ReActUI::Create(canvas);
    SpriteLoader* sprites = SpriteLoader::Create(canvas);
    // The calendar shows itself unless another menu window does.
    DrawView_Data* windows = DrawView_Data::Create(canvas);
    RecorverySystem* recovery = RecorverySystem::Create(canvas);
    GetItemPopup* popup = GetItemPopup::Create(canvas);
    DBConnectBlack* cover = DBConnectBlack::Create(canvas);
};

}  // namespace socialtest
