#pragma once
// Test fixture for the dungeons: the combat scene with the dungeon panel, the message box and a
// stand-in reward popup, over three dungeon rows made here.
//
// Rows: 0 pays everything (gold factor 3, 20 diamonds and 10 souls at 100 %, the MaxLevel-2 item at
// 100 % and an empty second drop at 100 %); 1 pays nothing (factors 0, drops at 0 %); 2 is a plain row
// for the card walk.

#include <string>

#include "combat/dungeon/dungeon_control.h"
#include "combat/dungeon/dungeon_receiver.h"
#include "combat/dungeon/dungeon_scene.h"
#include "engine/ui/dissolve_effect.h"
#include "shell/draw_view_data.h"
#include "shell/notice.h"
#include "tests/combat/combat_scene_test.h"

namespace combattest {

class DungeonSceneTest : public CombatSceneTest {
  protected:
    static constexpr size_t kRows = 3;
    static constexpr int32_t kPrice = 50;
    static constexpr int32_t kRecommandStage = 40;
    static constexpr int32_t kRewardDia = 20;
    static constexpr int32_t kRewardSoul = 10;
    // A normal wave whose monsters outlast the tests' shots at attack level 1.
    static constexpr int32_t kLadderStage = kToughStage;
    // A million a shot: the dungeon boss of stage 40 falls to one.
    static constexpr int32_t kOneShotLevel = 1000;

    DungeonSceneTest() {
        engine::Input::Reset();
        record().dia = 1000;
        combat->links.pushEquipPopup = [this](const Equip& row) {
            popups.push_back(row.IndexOfList);
            popupShowing = true;
        };
        combat->links.isItemPopupShowing = [this] { return popupShowing; };
        hud->ReAct_Open(panel->pivot);
    }

    bool AddRows() {
        for (size_t i = 0; i < kRows; ++i) {
            Dungeon& row = dungeons->table.emplace_back();
            row.IndexOfList = static_cast<int32_t>(i);
            row.objectName = "dungeon_" + std::to_string(i);
            row.LocalizationTextKey = "T_DUNGEON_NAME_" + std::to_string(i);
            row.RequireStage = 30 + static_cast<int32_t>(i);
            row.RecommandStage = kRecommandStage;
            row.RequireDia = kPrice;
            row.TimeLimit = 20;
            row.PlaySize = 1.3f;
            row.Sprite_Enemy_index = "DungeonBoss_" + std::to_string(i);
        }
        Dungeon& paying = dungeons->table[0];
        paying.GetMoneyIndex = 3;
        paying.Dia = kRewardDia;
        paying.Dia_per = 100;
        paying.Soul = kRewardSoul;
        paying.Soul_per = 100;
        paying.TimeLimit = 30;
        paying.DropItem_01 = std::static_pointer_cast<Item>(items->equip_list[kDropItemRow]);
        paying.DropItem_01_Chance = 100;
        paying.DropItem_02_Chance = 100;
        dungeons->table[1].DropItem_02 = std::static_pointer_cast<Item>(items->equip_list[1]);
        record().dr_freeEntrance_dungeon.assign(kRows, true);
        record().dungeon_CheckList.assign(kRows, 1);
        return true;
    }

    DungeonReceiver* Card(size_t i) const { return panel->DungeonCard[i]; }
    engine::DissolveEffect* Cover() const {
        return combat->Load_DissolveScript->GetComponent<engine::DissolveEffect>();
    }
    void SetFreeEntries(bool open) { record().dr_freeEntrance_dungeon.assign(kRows, open); }

    // Fights the ladder's stage (nobody dies at attack level 1), then enters dungeon `row`.
    void EnterFromTheLadder(size_t row, bool free = true) {
        StartStage(kLadderStage);
        Card(row)->EnterTheDungeon(free);
        ASSERT_TRUE(combat->isDungeonRunning());
    }
    // Runs until the dungeon boss can be shot.
    bool RunUntilBossFight() {
        return RunUntil([this] {
            return combat->combatType == CombatType::Dungeon && !combat->isCombatPause &&
                   GameUtil::CanTargetEnemy(*combat->boss);
        });
    }
    bool RunUntilBackOnTheLadder(float limit = 60) {
        return RunUntil(
            [this] { return !combat->isDungeonRunning() && !combat->isStageInitialize && FirstTarget(); },
            limit);
    }
    // Lets every pickup in flight land on its counter.
    void LandPickups() {
        ASSERT_TRUE(RunUntil([this] { return PickupsInFlight() == 0; }, 10));
    }

    bool rowsAdded = AddRows();
    Notice* notice = Notice::Create(canvas);
    // The dungeon window joins the menu windows.
    DrawView_Data* windows = DrawView_Data::Create(canvas);
    DungeonControl* panel = [this] {
        auto values = DungeonSceneValues::Load();
        EXPECT_TRUE(values.Ok()) << values.Error();
        DungeonControl* built = DungeonScene::Build(canvas, values.ValueOr({}), combat, hud);
        // One card per row, as the main screen build makes them at the entry.
        for (const Dungeon& row : dungeons->table)
            dungeons->template_DungeonCard(dungeons->pivot_Dungeon, row);
        return built;
    }();
    std::vector<int32_t> popups;
    bool popupShowing = false;
};

}  // namespace combattest
