// The assembled game on table dumps that hold little more than what it cannot run without (one or no
// dungeon, a short attendance cycle or none, more achievements than it has counters, store products
// with no card or no card at all). The start-up downloads the dump from the local server, a guest
// enters, opens every screen through its menu button, claims the day's gift and plays on.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/command_line.h"
#include "app/game_world.h"
#include "app/headless_runner.h"
#include "combat/dungeon/dungeon_control.h"
#include "combat/dungeon/dungeon_receiver.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "platform/json.h"
#include "shell/draw_view_data.h"
#include "shell/menu_bar.h"
#include "shop/shop_card_receiver.h"
#include "social/achievement_ui.h"
#include "social/attend_manager.h"
#include "startup/game_initialize.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/player_data.h"
#include "tests/support/data_folder.h"
#include "tests/support/test_folder.h"

namespace {

using Json = platform::Json;

constexpr float kStep = 1.0f / HeadlessRunner::kFramesPerSecond;
constexpr size_t kAchievements = 12;
constexpr size_t kAttendDays = 5;
constexpr int kMissingProduct = 5;
constexpr std::chrono::seconds kReplyWait{10};

// A folder of this test's own: ctest runs the tests side by side.
std::filesystem::path FreshFolder(const std::string& use) {
    return testsupport::FreshArea(std::string("e2e-") +
                                  testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + use);
}

// The game's data folder with its tables changed by `cut`.
std::filesystem::path DataFolderWith(const std::function<void(Json&)>& cut) {
    return testsupport::DataFolderWith(FreshFolder("data"), cut);
}

// One dungeon, twelve achievements, one five-day attendance cycle, no card for one product.
void CutDown(Json& dump) {
    Json& dungeons = dump["DUNGEON_LIST"];
    for (size_t i = dungeons.size(); i-- > 0;) {
        if (dungeons[i]["IndexOfList"] != 0) dungeons.erase(i);
    }
    Json& achievements = dump["ACHIEVEMENT_LIST"];
    const Json first = achievements[0];
    for (size_t i = achievements.size(); i < kAchievements; ++i) {
        Json row = first;
        row["IndexOfList"] = static_cast<int>(i);
        row["TableID"] = "ACH_EXTRA_" + std::to_string(i);
        achievements.push_back(row);
    }
    Json& attendance = dump["ATTEND"];
    attendance.erase(attendance.begin() + 1, attendance.end());
    Json& days = attendance[0]["list"];
    days.erase(days.begin() + kAttendDays, days.end());
    Json& cards = dump["SHOPCARD_LIST"];
    for (size_t i = cards.size(); i-- > 0;) {
        if (cards[i]["productID"] == kMissingProduct) cards.erase(i);
    }
    // The rows left are numbered anew, in their order.
    std::sort(cards.begin(), cards.end(),
              [](const Json& a, const Json& b) { return a["IndexOfList"] < b["IndexOfList"]; });
    for (size_t i = 0; i < cards.size(); ++i) cards[i]["IndexOfList"] = static_cast<int>(i);
}

// No dungeon, attendance or shop card, one achievement (a record with no achievement claims reads as a
// damaged one).
void Emptied(Json& dump) {
    for (const char* table : {"DUNGEON_LIST", "ATTEND", "SHOPCARD_LIST"}) dump[table] = Json::array();
    Json& achievements = dump["ACHIEVEMENT_LIST"];
    achievements.erase(achievements.begin() + 1, achievements.end());
    achievements[0]["IndexOfList"] = 0;
}

class SparseTablesGame : public testing::Test {
  protected:
    ~SparseTablesGame() override {
        world.reset();
        engine::Resources::SetFolder(std::filesystem::path(IDLETHROW_SOURCE_DIR) / "data");
    }

    // The game reads its resources, and the local server its dump, from the changed folder; a guest
    // starts the game and enters it.
    void Enter(const std::function<void(Json&)>& cut) {
        engine::Resources::SetFolder(DataFolderWith(cut));
        line.mode = CommandLine::Mode::Headless;
        line.dataDir = FreshFolder("player").string();
        auto made = GameWorld::Create(line);
        ASSERT_TRUE(made.Ok()) << made.Error();
        world = std::move(made.Value());
        Play(60);
        const GameInitialize* init = GameInitialize::Instance();
        ASSERT_NE(init, nullptr);
        ASSERT_TRUE(init->isEntered()) << "the start-up took the dump; warnings and errors:\n" << Faults();
    }

    std::string Faults() const {
        std::string lines;
        for (const engine::LogCapture::Entry& entry : log.Entries()) {
            if (entry.level >= engine::LogLevel::Warning) lines += entry.message + "\n";
        }
        return lines;
    }

    // Plays on; the tutorial's talk box is tapped on as the headless player does.
    void Play(float seconds) {
        const int frames = static_cast<int>(seconds / kStep);
        for (int frame = 1; frame <= frames; ++frame) {
            if (frame % HeadlessRunner::kTalkTapFrames == 0 && world->isTalking())
                engine::Input::PressPointer(world->fieldTapPoint());
            world->WaitForReplies();
            world->scene().Frame(kStep);
        }
    }

    // Plays until `done` holds, giving the local server real time to answer (at most kReplyWait).
    bool PlayUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + kReplyWait;
        while (!done() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Play(kStep);
        }
        return done();
    }

    void Tap(const engine::RectTransform& target) {
        engine::Input::PressPointer(target.worldRect().center());
        Play(1);
    }

    void OpenFromMenu(const char* window) {
        MenuBar* bar = world->scene().FindObjectOfType<MenuBar>();
        ASSERT_NE(bar, nullptr);
        engine::Button* button = bar->ButtonOf(window);
        ASSERT_NE(button, nullptr) << window;
        Tap(button->transform());
    }

    engine::LogCapture log;
    CommandLine line;
    std::unique_ptr<GameWorld> world;
};

TEST_F(SparseTablesGame, FewDungeonsAndAttendanceDaysManyAchievementsAndProductsWithoutCards) {
    ASSERT_NO_FATAL_FAILURE(Enter(CutDown));
    ASSERT_EQ(DungeonTable::Instance()->table.size(), 1u);
    ASSERT_EQ(ETCTable::Instance()->list.size(), kAchievements);
    PlayerSaveData& record = PlayerData::Instance()->saveData();
    EXPECT_EQ(record.dr_freeEntrance_dungeon.size(), 1u);
    EXPECT_EQ(record.dungeon_CheckList.size(), 1u);

    // The dungeon window has the one dungeon's card, and its boss panel.
    OpenFromMenu("Group_Dungeon");
    const DungeonControl* dungeon = world->scene().FindObjectOfType<DungeonControl>();
    ASSERT_NE(dungeon, nullptr);
    ASSERT_EQ(dungeon->DungeonCard.size(), 1u);
    EXPECT_TRUE(dungeon->DungeonCard[0]->gameObject()->activeInHierarchy());
    Tap(dungeon->DungeonCard[0]->Spt_BOSS->transform());
    EXPECT_TRUE(dungeon->bossInfo.pivot_BossInfo->activeInHierarchy());

    // Nine counters: the panel's nine rows show the first nine achievements, the rest are logged.
    OpenFromMenu("Group_Achievement");
    const AchievementUI* goals = AchievementUI::Instance();
    ASSERT_NE(goals, nullptr);
    EXPECT_TRUE(goals->pivot->activeInHierarchy());
    ASSERT_EQ(goals->list.size(), AchievementUI::kRows);
    for (size_t i = 0; i < goals->list.size(); ++i) {
        ASSERT_TRUE(goals->list[i]->data.has_value()) << i;
        EXPECT_EQ(goals->list[i]->data->IndexOfList, static_cast<int32_t>(i));
    }
    EXPECT_TRUE(log.Contains("achievements: the table has 12 rows, the record keeps 9 counters; rows 9 to 11",
                             engine::LogLevel::Warning));

    // A five-day cycle: five day cells, today's gift claimed through the server.
    OpenFromMenu("Group_Attend");
    const AttendManager* daily = AttendManager::I();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->Group_DailyGift->activeInHierarchy());
    for (size_t k = 0; k < daily->AttendReceiver_List.size(); ++k)
        EXPECT_EQ(daily->AttendReceiver_List[k]->gameObject()->activeSelf(), k < kAttendDays) << k;
    const engine::Button* claim = daily->AttendReceiver_List[0]->AttendInfo_GetPriceButton;
    ASSERT_TRUE(claim->gameObject()->activeInHierarchy());
    ASSERT_TRUE(claim->interactable);
    const int32_t diamonds = record.dia;
    Tap(claim->transform());
    EXPECT_TRUE(PlayUntil([&record] { return !record.dr_dailyGift; })) << "the day was claimed";
    EXPECT_GT(record.dia, diamonds) << "and its gift paid";

    // The store products without a card are not on sale; the shop opens with the others.
    OpenFromMenu("Group_Shop");
    EXPECT_NE(world->scene().FindObjectOfType<ShopCardReceiver>(), nullptr);

    // Play goes on over stages and bosses.
    const int32_t stage = record.stage;
    Play(120);
    EXPECT_GT(record.stage, stage);
}

TEST_F(SparseTablesGame, NoDungeonsAttendanceOrShopCardsAndOneAchievement) {
    ASSERT_NO_FATAL_FAILURE(Enter(Emptied));
    const PlayerSaveData& record = PlayerData::Instance()->saveData();
    EXPECT_TRUE(record.dr_freeEntrance_dungeon.empty());
    for (const char* window : {"Group_Dungeon", "Group_Achievement", "Group_Attend", "Group_Shop"}) {
        SCOPED_TRACE(window);
        OpenFromMenu(window);
        const engine::GameObject* shown = DrawView_Data::I()->Find(window);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->activeInHierarchy());
    }
    EXPECT_TRUE(log.Contains("attendance: no cycle 0 in the table", engine::LogLevel::Error));
    const int32_t stage = record.stage;
    Play(120);
    EXPECT_GT(record.stage, stage);
}

}  // namespace
