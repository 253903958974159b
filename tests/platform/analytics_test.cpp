/*
 * Writes analytics events to a real file in a scratch folder under a hand-set clock, then reads
 * the file back and parses it line by line. The log keeps one JSON object per line, so a text that
 * breaks a line or is not UTF-8 must not damage its neighbours. A write that cannot succeed has to
 * come back as a failed Status.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/file_analytics.h"
#include "platform/file_io.h"
#include "platform/json.h"
#include "platform/manual_calendar_clock.h"
#include "tests/support/test_folder.h"

namespace platform {
namespace {

using testsupport::TestFolder;

// The file must exist, as the read result is taken unchecked. A line that does not parse fails the
// test and is left out of the count.
std::vector<Json> Lines(const std::filesystem::path& file) {
    std::istringstream text(ReadWholeFile(file).Value());
    std::vector<Json> lines;
    for (std::string line; std::getline(text, line);) {
        Result<Json> json = ParseJson(line);
        EXPECT_TRUE(json.Ok()) << line;
        if (json) lines.push_back(std::move(json).Value());
    }
    return lines;
}

TEST(FileAnalyticsTest, AppendsOneJsonLinePerEventInOrder) {
    TestFolder folder;
    ManualCalendarClock clock(DateTime::FromCivil(2024, 1, 5, 9, 30).Value());
    // Nothing here creates "data", so the first event has to.
    const auto file = folder.path() / "data" / FileAnalytics::kFileName;
    FileAnalytics analytics(file, clock);

    ASSERT_TRUE(analytics.LogEvent("[guest_1]Tutorial Start").Ok());
    // 61 seconds take 09:30:00 to 09:31:01, changing minute and second alike.
    clock.Advance(61);
    ASSERT_TRUE(analytics.LogEvent("purchase", {{"product", "pack_199"}, {"amount", "1.99"}}).Ok());
    // Unescaped, the line break would split this event over two lines. The lone \xFF is no UTF-8
    // and reads back as U+FFFD, the bytes EF BF BD.
    ASSERT_TRUE(analytics.LogEvent("line\nbreak \"quoted\" \xFF", {{"k", "보상"}}).Ok());

    const std::vector<Json> lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(DumpJson(lines[0]),
              R"({"time":"01/05/2024 09:30:00","event":"[guest_1]Tutorial Start","parameters":{}})");
    EXPECT_EQ(
        DumpJson(lines[1]),
        R"({"time":"01/05/2024 09:31:01","event":"purchase","parameters":{"product":"pack_199","amount":"1.99"}})");
    EXPECT_EQ(lines[2]["event"], "line\nbreak \"quoted\" \xEF\xBF\xBD");
    EXPECT_EQ(lines[2]["parameters"]["k"], "보상");

    // A second instance on the same file adds to it rather than starting over.
    FileAnalytics reopened(file, clock);
    ASSERT_TRUE(reopened.LogEvent("again").Ok());
    EXPECT_EQ(Lines(file).size(), 4u);
}

TEST(FileAnalyticsTest, UnwritableFileIsReportedNotThrown) {
    TestFolder folder;
    ManualCalendarClock clock;
    // "plain" is a file, so no path below it can be created.
    ASSERT_TRUE(WriteFileAtomically(folder.path() / "plain", "x").Ok());
    FileAnalytics analytics(folder.path() / "plain" / FileAnalytics::kFileName, clock);
    const Status sent = analytics.LogEvent("Tutorial End");
    EXPECT_FALSE(sent.Ok());
    EXPECT_FALSE(sent.Error().empty());
}

}  // namespace
}  // namespace platform
