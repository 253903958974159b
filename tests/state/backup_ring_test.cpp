/*
 * Checks the ring of save backups that BackupRing keeps for each player in PlayerPrefs. While the
 * ring fills, the stored count is the next slot; once it is full the count stays at five and the
 * stored index names the oldest slot, which the next backup overwrites. The tests store numbered
 * backups and then compare slots, count and index, both through BackupRing and through the raw
 * preference keys. All of them share the global PlayerPrefs, so each starts on a folder of its own
 * and clears the keys at the end.
 */
#include "state/backup_ring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "tests/support/test_folder.h"

namespace {

using engine::PlayerPrefs;

class BackupRingTest : public testing::Test {
  protected:
    BackupRingTest() { PlayerPrefs::Open(folder.path()); }
    // The folder member is destroyed after this body, so it still exists while the keys are
    // deleted.
    ~BackupRingTest() override { PlayerPrefs::DeleteAll(); }

    static void StoreBackups(const std::string& userId, int count) {
        // Numbered from 1, so backup n lands in slot (n - 1) % 5 when the ring starts empty.
        for (int n = 1; n <= count; ++n) BackupRing::StoreSaveBackup(userId, "backup " + std::to_string(n));
    }
    // Reads the slots in storage order, not by age; an unfilled slot gives an empty string.
    static std::vector<std::string> Slots(const std::string& userId) {
        std::vector<std::string> slots;
        for (int slot = 0; slot < BackupRing::kSlots; ++slot)
            slots.push_back(BackupRing::SlotText(userId, slot));
        return slots;
    }

    testsupport::TestFolder folder;
};

// These strings are the names under which existing backups are stored, so changing the format
// would leave those backups unreachable.
TEST_F(BackupRingTest, KeysKeepTheStoredFormat) {
    EXPECT_EQ(BackupRing::CountKey("G1"), "G1_COUNT");
    EXPECT_EQ(BackupRing::IndexKey("G1"), "G1_INDEX");
    EXPECT_EQ(BackupRing::SlotKey("G1", 4), "G1,4,JSON");
}

TEST_F(BackupRingTest, KeepsTheLastFiveInRingOrder) {
    struct Case {
        int backups;
        std::vector<std::string> slots;  // backup numbers, "" for an unfilled slot
        int count;
        int index;
    };
    // With 7 backups, 1 to 5 fill slots 0 to 4 and leave the index at 0. Then 6 replaces slot 0
    // and 7 replaces slot 1, which leaves the index at 2. After 10 it has wrapped back to 0.
    const Case cases[] = {
        {0, {"", "", "", "", ""}, 0, 0},          {3, {"1", "2", "3", "", ""}, 3, 0},
        {5, {"1", "2", "3", "4", "5"}, 5, 0},     {6, {"6", "2", "3", "4", "5"}, 5, 1},
        {7, {"6", "7", "3", "4", "5"}, 5, 2},     {10, {"6", "7", "8", "9", "10"}, 5, 0},
        {12, {"11", "12", "8", "9", "10"}, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backups);
        // Each case counts from an empty ring; leftovers of the case before would shift the slots.
        PlayerPrefs::DeleteAll();
        StoreBackups("G1", c.backups);
        std::vector<std::string> expected;
        for (const std::string& n : c.slots) expected.push_back(n.empty() ? "" : "backup " + n);
        EXPECT_EQ(Slots("G1"), expected);
        EXPECT_EQ(BackupRing::Count("G1"), c.count);
        EXPECT_EQ(BackupRing::Index("G1"), c.index);
    }
}

TEST_F(BackupRingTest, EachPlayerHasARingOfHisOwn) {
    StoreBackups("G1", 7);
    BackupRing::StoreSaveBackup("G2", "other");
    EXPECT_EQ(BackupRing::Count("G1"), 5);
    EXPECT_EQ(BackupRing::Count("G2"), 1);
    EXPECT_EQ(BackupRing::SlotText("G2", 0), "other");
    EXPECT_EQ(BackupRing::SlotText("G1", 0), "backup 6");
}

TEST_F(BackupRingTest, ABackupIsOnDiskAtOnce) {
    StoreBackups("G1", 2);
    PlayerPrefs::Open(folder.path());  // drops what is in memory and reads the file
    EXPECT_EQ(BackupRing::Count("G1"), 2);
    EXPECT_EQ(BackupRing::SlotText("G1", 1), "backup 2");
}

TEST_F(BackupRingTest, DamagedCountersAreReadWithinTheRing) {
    struct Case {
        const char* name;
        int count;  // stored before the next backup
        int index;
        int slotWritten;  // where the next backup goes
        int countAfter;
        int indexAfter;
    };
    // A count is pulled to the nearest valid value: -3 reads as 0 and 9 as 5. An index outside the
    // ring restarts at 0 and does not wrap, so 7 writes slot 0, not slot 2.
    const Case cases[] = {
        {"negative count", -3, 0, 0, 1, 0},
        {"count past the ring", 9, 1, 1, 5, 2},
        {"index past the ring", 5, 7, 0, 5, 1},
        {"negative index", 5, -1, 0, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(BackupRing::CountKey("G1"), c.count);
        PlayerPrefs::SetInt(BackupRing::IndexKey("G1"), c.index);
        engine::LogCapture log;
        BackupRing::StoreSaveBackup("G1", "next");
        EXPECT_TRUE(log.Contains("backup ring", engine::LogLevel::Warning));
        EXPECT_EQ(BackupRing::SlotText("G1", c.slotWritten), "next");
        EXPECT_EQ(PlayerPrefs::GetInt(BackupRing::CountKey("G1")), c.countAfter);
        // The default of -1 keeps a missing index key from passing as a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt(BackupRing::IndexKey("G1"), -1), c.indexAfter);
    }
}

TEST_F(BackupRingTest, ACountStoredAsTextCountsAsNone) {
    PlayerPrefs::SetString(BackupRing::CountKey("G1"), "three");
    EXPECT_EQ(BackupRing::Count("G1"), 0);
    BackupRing::StoreSaveBackup("G1", "first");
    EXPECT_EQ(BackupRing::Count("G1"), 1);
    EXPECT_EQ(BackupRing::SlotText("G1", 0), "first");
}

}  // namespace
