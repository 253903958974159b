#pragma once
// The device's ring of the player's last five save texts, kept in the preferences per UserID so a
// player whose server record went bad can go back to a recent state.
//   BackupRing::StoreSaveBackup(PlayerData::Instance()->UserID(), UserDataForms::CurrentSaveJson());

#include <string>
#include <string_view>

class BackupRing {
  public:
    static constexpr int kSlots = 5;

    // "{id}_COUNT": the filled slots, 0 to 5.
    static std::string CountKey(std::string_view userId);
    // "{id}_INDEX": the slot the next text replaces once all are filled, 0 to 4.
    static std::string IndexKey(std::string_view userId);
    // "{id},{slot},JSON": one save text.
    static std::string SlotKey(std::string_view userId, int slot);

    // Puts one save text into the player's ring and writes the preferences file: the first five
    // fill slots 0 to 4 in order, each later one replaces the oldest.
    static void StoreSaveBackup(std::string_view userId, std::string saveText);

    // The filled slots; a stored count outside 0 to 5 is logged and read as the nearest bound.
    static int Count(std::string_view userId);
    // The slot to replace next; a stored index outside 0 to 4 is logged and read as 0.
    static int Index(std::string_view userId);
    // The slot's text; empty when the slot is missing or holds no text.
    static std::string SlotText(std::string_view userId, int slot);
};
