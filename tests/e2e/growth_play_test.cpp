// The codex and the rebirth panel in the game the window runs, reached from the menu bar and the HUD
// by taps: a slot for every equipment row, a purchase logged with the server time, and the rebirth
// cooldown that refuses a second rebirth right after the first.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "combat/player_combat.h"
#include "growth/direct_purchase.h"
#include "growth/get_item_popup.h"
#include "growth/item_receiver.h"
#include "growth/rebirth_system.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

testsupport::GameDriver::Options Window(const testsupport::TestFolder& folder) {
    return {.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window, .seed = 1};
}

size_t CountSlots(engine::GameObject* list) {
    size_t slots = 0;
    for (engine::GameObject* child : list->children()) {
        if (child->GetComponent<ItemReceiver>() != nullptr) ++slots;
    }
    return slots;
}

TEST(CodexInPlay, HasASlotPerEquipmentRowAndLogsAPurchaseWithTheServerTime) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());

    const ItemTable& items = *ItemTable::Instance();
    ASSERT_FALSE(items.equip_list.empty());
    size_t slots = 0;
    for (engine::GameObject* list : {items.IndexList_Normal, items.IndexList_Legend, items.IndexList_Relic,
                                     items.IndexList_Pet, items.IndexList_Cloth}) {
        slots += CountSlots(list);
    }
    EXPECT_EQ(slots, items.equip_list.size());

    // A player with the diamonds for the hamster buys it in the pet tab.
    PlayerSaveData& record = PlayerData::Instance()->saveData();
    record.dia = 10000;
    const auto hamster = std::find_if(items.pets.begin(), items.pets.end(), [](const auto& pet) {
        return pet->IndexOfList == DirectPurchase::INDEX_HAM;
    });
    ASSERT_NE(hamster, items.pets.end());
    const std::string slotName = (*hamster)->name.empty() ? (*hamster)->objectName : (*hamster)->name;
    ASSERT_TRUE(game.Tap("Btn_Group_Index"));
    ASSERT_TRUE(game.Tap("Tab_Pet"));
    ASSERT_TRUE(game.Tap(slotName)) << slotName;
    ASSERT_TRUE(game.Reaches("Btn_GetPurchase"));
    game.Tap("Btn_GetPurchase");
    ASSERT_TRUE(game.Reaches("YES")) << "the confirm box";
    const size_t logged = record.Log.size();
    game.Tap("YES");
    game.Run(1);

    EXPECT_EQ(record.dia, 10000 - DirectPurchase::PRICE_HAM);
    ASSERT_EQ(record.Log.size(), logged + 1);
    const std::regex line(R"(\[\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2}\]ProcessPurchase: PASS\. Product:.+)");
    EXPECT_TRUE(std::regex_match(record.Log.back(), line)) << record.Log.back();
}

TEST(RebirthInPlay, ASecondRebirthRightAfterTheFirstIsRefusedUntilTheCooldownEnds) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(Window(folder));
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    PlayerSaveData& record = PlayerData::Instance()->saveData();
    const PlayerCombat& combat = *PlayerCombat::Instance();

    // Puts the player past stage 100, opens the panel and asks for the 100-stage rebirth.
    auto askRebirth = [&] {
        record.stage = 150;
        game.RunUntil([&] { return !combat.isStageInitialize && !combat.isStageClearAnimate; }, 10);
        EXPECT_TRUE(game.Tap("Btn_Rebirth"));
        EXPECT_TRUE(game.Tap("Btn_Rebirth_100"));
    };

    askRebirth();
    ASSERT_TRUE(game.Reaches("Btn_Yes"));
    game.Tap("Btn_Yes");
    ASSERT_TRUE(game.RunUntil([&] { return record.stage == 50; }, 5));
    // The souls' reward popup is tapped away.
    const engine::GameObject* reward = GetItemPopup::I()->pivot;
    ASSERT_TRUE(game.RunUntil([&] { return reward->activeInHierarchy(); }, 5));
    game.TapAt(reward->transform().worldRect().center());
    ASSERT_TRUE(game.RunUntil([&] { return !reward->activeInHierarchy(); }, 5));

    askRebirth();
    EXPECT_FALSE(game.Shows("RebirthPopup")) << "the cooldown refuses a second rebirth";
    game.Back();

    game.Run(RebirthSystem::kCooldownSeconds + 2);
    askRebirth();
    EXPECT_TRUE(game.Reaches("Btn_Yes")) << "after the cooldown the rebirth is offered again";
}

}  // namespace
