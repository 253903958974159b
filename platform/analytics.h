#pragma once
// The analytics service as the game sees it: named events with text parameters. Callers decide
// what goes in; nothing secret (receipts, pass phrases, access words) belongs in an event.

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::string value;
};

class Analytics {
  public:
    virtual ~Analytics() = default;
    // Reports a failure instead of throwing; the game logs or ignores it and carries on.
    virtual Status LogEvent(std::string_view name,
                            const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace platform
