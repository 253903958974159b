/*
 * Turns each analytics event into one compact JSON object and appends it, with its newline, to the
 * log file.
 */
#include "platform/file_analytics.h"

#include "platform/file_io.h"
#include "platform/json.h"

namespace platform {

FileAnalytics::FileAnalytics(std::filesystem::path file, const CalendarClock& clock)
    : file_(std::move(file)), clock_(clock) {}

Status FileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json line;
    line["time"] = clock_.Now().ToInvariantText();
    line["event"] = std::string(name);
    // Starting from an object keeps an event without parameters at {} and not null; a repeated
    // name keeps its last value.
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) values[parameter.name] = parameter.value;
    line["parameters"] = std::move(values);
    return AppendToFile(file_, DumpJson(line) + "\n");
}

}  // namespace platform
