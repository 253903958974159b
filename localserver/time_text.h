#pragma once
// The two time texts the server writes and reads, both on the UTC clock: the server time
// "yyMMddHHmmss" and the date-and-time text "MM/dd/yyyy HH:mm:ss" of the client's records.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace localserver {

using Clock = std::function<std::chrono::system_clock::time_point()>;

class TimeText {
  public:
    static std::string ServerTime(std::chrono::system_clock::time_point time);
    static std::string DateTime(std::chrono::system_clock::time_point time);
    // Reads "MM/dd/yyyy HH:mm:ss" exactly; nothing for any other text or an impossible date.
    static std::optional<std::chrono::system_clock::time_point> ParseDateTime(const std::string& text);
    static std::int64_t EpochSeconds(std::chrono::system_clock::time_point time);
};

}  // namespace localserver
