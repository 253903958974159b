/*
 * Keeps a limited number of save texts per user in PlayerPrefs, filling the free slots first and
 * then overwriting the oldest. The count and the index live in the prefs too, so nothing is held
 * in memory between calls.
 */
#include "state/backup_ring.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "state/pref_keys.h"

using engine::PlayerPrefs;

std::string BackupRing::CountKey(std::string_view userId) {
    return std::string(userId) + std::string(PrefKeys::BackupCountEnding);
}

std::string BackupRing::IndexKey(std::string_view userId) {
    return std::string(userId) + std::string(PrefKeys::BackupIndexEnding);
}

// The comma keeps id and slot apart; without it "a1" with slot 2 would read like "a" with slot 12.
std::string BackupRing::SlotKey(std::string_view userId, int slot) {
    return std::string(userId) + "," + std::to_string(slot) + std::string(PrefKeys::BackupSlotEnding);
}

int BackupRing::Count(std::string_view userId) {
    const int stored = PlayerPrefs::GetInt(CountKey(userId));
    // A stored -1 reads as 0, and a count above kSlots reads as a full ring.
    const int count = std::clamp(stored, 0, kSlots);
    if (count != stored) {
        engine::Log::Warning("backup ring: count " + std::to_string(stored) + " read as " +
                             std::to_string(count));
    }
    return count;
}

int BackupRing::Index(std::string_view userId) {
    const int stored = PlayerPrefs::GetInt(IndexKey(userId));
    if (stored >= 0 && stored < kSlots) return stored;
    engine::Log::Warning("backup ring: index " + std::to_string(stored) + " read as 0");
    return 0;
}

std::string BackupRing::SlotText(std::string_view userId, int slot) {
    return PlayerPrefs::GetString(SlotKey(userId, slot));
}

void BackupRing::StoreSaveBackup(std::string_view userId, std::string saveText) {
    int count = Count(userId);
    if (count < kSlots) {
        PlayerPrefs::SetString(SlotKey(userId, count), std::move(saveText));
        ++count;
    } else {
        const int index = Index(userId);
        PlayerPrefs::SetString(SlotKey(userId, index), std::move(saveText));
        // The index names the next slot to overwrite and returns to 0 after the last one.
        PlayerPrefs::SetInt(IndexKey(userId), (index + 1) % kSlots);
    }
    // Written after the slot's text, and also when the ring is full, so a count that had to be
    // clamped is corrected in the prefs.
    PlayerPrefs::SetInt(CountKey(userId), count);
    // The ring is written rarely (daily reset, purchases) and is the way back after a loss: keep it now.
    PlayerPrefs::Save();
}
