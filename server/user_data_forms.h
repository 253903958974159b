#pragma once
// The texts that carry the player's records to the server: the save envelope of the current record
// and of a new player's first save, the reading of a saved envelope, and the empty mailbox and
// attendance descriptions the mailbox and attendance requests send.

#include <string>
#include <string_view>

#include "platform/result.h"
#include "state/user_save_record.h"

class UserDataForms {
  public:
    // The live record's envelope, pretty-printed; writes moneyStr from money first.
    static std::string CurrentSaveJson();
    // A new player's envelope: the live record's daily fields and dungeon lists are set for a first
    // day first (moneyStr goes out as it stands).
    static std::string FirstSaveJson();
    // The same texts written into `out`, whose buffer is kept for the next save.
    static void WriteCurrentSave(std::string& out);
    static void WriteFirstSave(std::string& out);
    // Reads an envelope: a text that is not an object or lacks "data" fails; a bad moneyStr only
    // leaves money zero (logged).
    static platform::Result<UserSaveRecord> ParseSaveJson(std::string_view text);
    static std::string EmptyMailboxJson();
    static std::string EmptyAttendJson();

    // The clock text an envelope is stamped with: the offset server time.
    static std::string SaveTimeText();
};
