#pragma once
// Reads and checks the saved-record envelope the client posts in "USERDATA":
// {"BlockUser", "UserID", "AES_UserID", "SaveDateTime", "data": {...}}.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace localserver {

class SaveEnvelope {
  public:
    // The envelope, or nothing when the text is not one: a JSON object with text "UserID",
    // "AES_UserID" (equal to `aes`) and "SaveDateTime", and a "data" object holding the text
    // fields the save reply echoes.
    static std::optional<nlohmann::ordered_json> Read(const std::string& text, const std::string& aes);

    // Texts the save reply echoes from the client's own record.
    static constexpr const char* kSaveDateTime = "SaveDateTime";
    static constexpr const char* kDailyReset = "DailyReset_DateTime";
    static constexpr const char* kVideoLastWatch = "dr_dailyVideoLastWatchTime";
    static constexpr const char* kUserId = "UserID";
    static constexpr const char* kAesUserId = "AES_UserID";
    static constexpr const char* kData = "data";
};

}  // namespace localserver
