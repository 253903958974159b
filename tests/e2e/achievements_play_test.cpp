// Achievement counters in the game the window runs: an action that raises one redraws its row of the
// achievement panel at once, while the panel is closed, not only when the panel opens again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "social/ach_receiver.h"
#include "social/achievement_ui.h"
#include "state/player_data.h"
#include "tests/support/game_driver.h"
#include "tests/support/test_folder.h"

namespace {

// Searches the panel's own list by the counter's index. Rows without data are passed over, and an
// unmatched counter gives null, which the test asserts on before it reads the row.
AchReceiver* RowOf(AchType counter) {
    const std::vector<AchReceiver*>& rows = AchievementUI::Instance()->list;
    const auto row = std::find_if(rows.begin(), rows.end(), [counter](const AchReceiver* r) {
        return r->data && r->data->IndexOfList == static_cast<int32_t>(counter);
    });
    return row != rows.end() ? *row : nullptr;
}

// Looks at direct children only, so a "pivot" deeper down or elsewhere in the scene is not picked
// up.
engine::GameObject* Child(engine::GameObject* object, std::string_view name) {
    for (engine::GameObject* child : object->children()) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

TEST(AchievementsInPlay, AnUpgradeTapRedrawsTheUpgradeRowWhileThePanelIsClosed) {
    testsupport::TestFolder folder;
    testsupport::GameDriver game(
        {.dataDir = folder.path(), .serverUrl = {}, .mode = CommandLine::Mode::Window, .seed = 1});
    ASSERT_TRUE(game.ok()) << game.error();
    ASSERT_TRUE(game.EnterAsGuest());
    // A reference, so later reads of the counter see the live record, while `before` keeps the
    // value from ahead of the tap.
    PlayerSaveData& record = PlayerData::Instance()->saveData();
    record.gold = 1'000'000;
    const auto counter = static_cast<size_t>(AchType::CharacterUpgrade);
    const int32_t before = record.AchRecord[counter];
    AchReceiver* row = RowOf(AchType::CharacterUpgrade);
    ASSERT_NE(row, nullptr);
    const std::string drawn = row->Text_Progress_value->text;
    // Only the part before the first space counts: a text like "3 / 10" would give "3". Without a
    // space, find returns npos and the whole text is compared.
    ASSERT_EQ(drawn.substr(0, drawn.find(' ')), std::to_string(before));

    ASSERT_TRUE(game.Tap("Btn_Group_Enhance"));
    engine::GameObject* atkRow = game.Find("group_ATK");
    ASSERT_NE(atkRow, nullptr);
    engine::GameObject* upgrade = Child(atkRow, "pivot");
    ASSERT_NE(upgrade, nullptr);
    game.TapAt(upgrade->transform().worldRect().center());
    game.Run(0.1f);

    ASSERT_EQ(record.AchRecord[counter], before + 1);
    // Were the panel open by now, the new text could come from its opening and would prove nothing
    // about the redraw at the tap.
    EXPECT_FALSE(AchievementUI::Instance()->pivot->activeInHierarchy());
    const std::string redrawn = row->Text_Progress_value->text;
    EXPECT_EQ(redrawn.substr(0, redrawn.find(' ')), std::to_string(before + 1)) << redrawn;

    game.Back();
    ASSERT_TRUE(game.Tap("Btn_Group_Achievement"));
    EXPECT_EQ(row->Text_Progress_value->text, redrawn) << "opening the panel draws the same row";
}

}  // namespace
