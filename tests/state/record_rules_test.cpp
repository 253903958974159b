/*
 * Tests two things done with a player record: raising achievement counters and looking up owned
 * equipment levels. The raise tests use a PlayerData component in a scene and collect its
 * announcements through a listener, so that both the stored number and the event can be compared.
 * The lookup test needs only a plain record and a row.
 */
#include "state/record_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "state/player_data.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class RaiseAchievementTest : public testing::Test {
  protected:
    RaiseAchievementTest() {
        scene.MakeCurrent();
        player->achievementRaised.AddListener([this](AchType counter) { announced.push_back(counter); });
    }

    engine::Scene scene;
    // The initializer uses the scene, so this member has to stay declared after it.
    PlayerData* player = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
    std::vector<AchType> announced;
};

TEST_F(RaiseAchievementTest, CountersSaturateAndEveryRaiseIsAnnounced) {
    struct Case {
        AchType counter;
        int32_t start, by, expected;
    };
    // Sums that leave the int32_t range stop at its ends: kMax - 10 raised by kMax gives kMax, and
    // kMin + 1 raised by -5 gives kMin. A raise that cannot change the counter is still announced.
    const Case cases[] = {
        {AchType::ItemUse, 0, 1, 1},
        {AchType::SoulGained, 40, 50, 90},
        {AchType::StageClear, 12, 0, 12},  // a counter set beforehand is announced with a raise of 0
        {AchType::NormalMonsterKill, kMax - 1, 1, kMax},
        {AchType::NormalMonsterKill, kMax, 1, kMax},
        {AchType::SoulGained, kMax - 10, kMax, kMax},
        {AchType::Attendance, kMin + 1, -5, kMin},
    };
    for (const Case& c : cases) {
        const auto index = static_cast<size_t>(c.counter);
        // Filling all counters with 7 makes a write to a wrong index visible; the last check reads
        // counter 0, or counter 1 when 0 is the one raised.
        player->saveData().AchRecord.assign(PlayerSaveData::kAchTypeCount, 7);
        player->saveData().AchRecord[index] = c.start;
        announced.clear();

        player->RaiseAchievement(c.counter, c.by);
        EXPECT_EQ(player->saveData().AchRecord[index], c.expected) << c.start << " + " << c.by;
        EXPECT_EQ(announced, std::vector<AchType>{c.counter}) << c.start << " + " << c.by;
        EXPECT_EQ(player->saveData().AchRecord[index == 0 ? 1 : 0], 7) << "other counters stay";
    }
}

TEST_F(RaiseAchievementTest, ACounterTheRecordLacksChangesNothingAndIsLogged) {
    // The record is cut to three entries, so ItemUse, a valid counter in a full record, is out of
    // range here just like the end marker.
    for (const AchType counter : {AchType::ItemUse, AchType::AchTypeEnd}) {
        engine::LogCapture log;
        player->saveData().AchRecord = {3, 3, 3};
        announced.clear();

        player->RaiseAchievement(counter, 1);
        EXPECT_EQ(player->saveData().AchRecord, (std::vector<int32_t>{3, 3, 3}));
        EXPECT_TRUE(announced.empty());
        EXPECT_TRUE(log.Contains("no achievement counter", engine::LogLevel::Error));
    }
}

TEST(RecordRulesTest, OwnedLevelReadsTheRowsEntryAndZeroWithoutOne) {
    PlayerSaveData record;
    record.EquipArray = {1, 0, 4};
    struct Case {
        int32_t indexOfList;
        int32_t level;
        bool hasEntry;
    };
    // Index 3 is one past the last entry and -1 lies before the first. Both read as level 0, the
    // same as an entry that holds 0, so only the null pointer tells a missing entry apart.
    for (const Case c : {Case{0, 1, true}, Case{2, 4, true}, Case{3, 0, false}, Case{-1, 0, false}}) {
        Equip row;
        row.IndexOfList = c.indexOfList;
        EXPECT_EQ(RecordRules::OwnedLevel(record, row), c.level) << c.indexOfList;
        int32_t* entry = RecordRules::OwnedLevelEntry(record, row);
        ASSERT_EQ(entry != nullptr, c.hasEntry) << c.indexOfList;
        if (entry) {
            // The pointer leads into the record's own list, not to a copy, so a write through it
            // changes the record.
            EXPECT_EQ(entry, &record.EquipArray[static_cast<size_t>(c.indexOfList)]);
        }
    }
}

}  // namespace
