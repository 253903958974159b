#pragma once
// Reads and checks the saved-record envelope the client posts in "USERDATA":
// {"BlockUser", "UserID", "AES_UserID", "SaveDateTime", "data": {...}}. The text itself is
// stored as it came; this only reads what the server checks and echoes.

#include <optional>
#include <string>
#include <string_view>

namespace localserver {

struct SaveEnvelope {
    // Deeper than any record the game writes (envelope, "data", a list, its entries).
    static constexpr int kMaxDepth = 8;

    std::string user_id;
    std::string aes_user_id;
    std::string save_date_time;
    // Texts of "data" the save reply echoes from the client's own record.
    std::string daily_reset;
    std::string video_last_watch;

    // The envelope, or nothing when the text is not one: JSON within kMaxDepth, an object
    // holding no members but the five above (each once), with text "UserID", "AES_UserID" and
    // "SaveDateTime", a boolean "BlockUser" when present, and a "data" object holding the text
    // fields the save reply echoes, every number within the range of a double. The members of
    // "data" are the record's own and not checked further.
    static std::optional<SaveEnvelope> Read(std::string_view text);
    // The envelope text (one that Read accepts) with "UserID" and "AES_UserID" set to these ids;
    // every other byte stays as it was. Nothing when the ids are written in a form not found.
    static std::optional<std::string> WithIds(std::string_view text, const std::string& user_id,
                                              const std::string& aes_user_id);

    static constexpr const char* kBlockUser = "BlockUser";
    static constexpr const char* kUserId = "UserID";
    static constexpr const char* kAesUserId = "AES_UserID";
    static constexpr const char* kSaveDateTime = "SaveDateTime";
    static constexpr const char* kData = "data";
    static constexpr const char* kDailyReset = "DailyReset_DateTime";
    static constexpr const char* kVideoLastWatch = "dr_dailyVideoLastWatchTime";
};

}  // namespace localserver
