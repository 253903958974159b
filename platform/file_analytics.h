#pragma once
// Local analytics: one JSON line per event appended to a file in the data folder, stamped with the
// calendar clock's local time.

#include <filesystem>

#include "platform/analytics.h"
#include "platform/calendar_clock.h"

namespace platform {

class FileAnalytics : public Analytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Appends to `file`, creating it and its folder on the first event. `clock` must outlive this.
    FileAnalytics(std::filesystem::path file, const CalendarClock& clock);

    // {"time":"MM/dd/yyyy HH:mm:ss","event":name,"parameters":{name:value,...}}
    Status LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;

    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
    const CalendarClock& clock_;
};

}  // namespace platform
