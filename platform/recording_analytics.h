#pragma once
// Analytics for unit tests: keeps every event in memory, in the order sent.

#include <string>
#include <vector>

#include "platform/analytics.h"

namespace platform {

class RecordingAnalytics : public Analytics {
  public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    Status LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override {
        events_.push_back({std::string(name), parameters});
        return {};
    }

    const std::vector<Event>& Events() const { return events_; }
    void Clear() { events_.clear(); }

  private:
    std::vector<Event> events_;
};

}  // namespace platform
