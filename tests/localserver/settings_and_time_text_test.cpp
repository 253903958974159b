/*
 * Checks the settings loader and the conversions between clock times and the two text forms. The
 * loader tests write small files and look for the name of the offending field in the error. The
 * time tests go both ways and then try the edges of the calendar and of the clock's range.
 */
#include "localserver/server_settings.h"
#include "localserver/time_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/test_folder.h"

namespace localserver_test {
namespace {

using localserver::ServerSettings;
using localserver::TimeText;

TEST(ServerSettingsTest, ReadsTheSharedSettingsFile) {
    // Loads the source tree's own file, so the checks below ask for filled fields and not for
    // particular values.
    ServerSettings settings = ServerSettings::Load(IDLETHROW_SOURCE_DIR "/data/settings.json");
    EXPECT_FALSE(settings.allowedkey.empty());
    EXPECT_FALSE(settings.aes_key.empty());
    EXPECT_EQ(settings.ProcedurePath(), "PHP/" + settings.procedure_script + ".php");
}

TEST(ServerSettingsTest, RefusesFilesThatLackAFieldOrHoldAnUnsafeScriptName) {
    const std::filesystem::path dir = testsupport::TestArea("localserver");
    const std::string path = (dir / "settings.json").string();
    // Covers a field that is absent, empty or of the wrong type, and script names with a slash or
    // a dot, which would alter the path built from them.
    const struct {
        const char* text;
        const char* names;
    } cases[] = {
        {"", "not a JSON object"},
        {R"({"procedure_script": "Script01", "aes_key": "k"})", "allowedkey"},
        {R"({"allowedkey": "", "procedure_script": "Script01", "aes_key": "k"})", "allowedkey"},
        {R"({"allowedkey": "KEY", "procedure_script": 5, "aes_key": "k"})", "procedure_script"},
        {R"({"allowedkey": "KEY", "procedure_script": "../admin", "aes_key": "k"})", "procedure_script"},
        {R"({"allowedkey": "KEY", "procedure_script": "a.b", "aes_key": "k"})", "procedure_script"},
        {R"({"allowedkey": "KEY", "procedure_script": "Script01"})", "aes_key"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file. Opening it also cuts off the previous case's text.
        std::ofstream(path) << c.text;
        try {
            ServerSettings::Load(path);
            // Reached when Load did not throw. It records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.names), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(ServerSettings::Load((dir / "missing.json").string()), std::runtime_error);
}

TEST(TimeTextTest, WritesBothFormsAndReadsTheDateTimeBack) {
    // The 999 milliseconds show that both forms cut the fraction off: rounding would give
    // 05:06:08.
    auto time = std::chrono::sys_days(std::chrono::year(2031) / 3 / 4) + std::chrono::hours(5) +
                std::chrono::minutes(6) + std::chrono::seconds(7) + std::chrono::milliseconds(999);
    EXPECT_EQ(TimeText::ServerTime(time), "310304050607");
    EXPECT_EQ(TimeText::DateTime(time), "03/04/2031 05:06:07");
    EXPECT_EQ(TimeText::ParseDateTime("03/04/2031 05:06:07"), std::chrono::floor<std::chrono::seconds>(time));
}

TEST(TimeTextTest, RefusesDateTimesOfAnotherShapeOrThatCannotBe) {
    // 2031 is not a leap year, so February 29 is refused here and accepted for 2032 below. Single
    // digits, other separators and a trailing blank are refused too, as is second 60.
    for (const char* text :
         {"", "3/4/2031 05:06:07", "03/04/2031 5:06:07", "03-04-2031 05:06:07", "03/04/2031 05:06:07 ",
          "02/30/2031 05:06:07", "02/29/2031 00:00:00", "13/01/2031 00:00:00", "00/01/2031 00:00:00",
          "01/01/2031 24:00:00", "01/01/2031 23:60:00", "01/01/2031 23:59:60", "0a/01/2031 00:00:00"}) {
        EXPECT_FALSE(TimeText::ParseDateTime(text)) << text;
    }
    EXPECT_TRUE(TimeText::ParseDateTime("02/29/2032 23:59:59"));
    // Past the clock's range: a client's "no time yet" reads as the earliest time, not as an overflow.
    const auto yearOne = TimeText::ParseDateTime("01/01/0001 00:00:00");
    // Stops the test before the next line would dereference an empty result.
    ASSERT_TRUE(yearOne);
    // A 64-bit count of nanoseconds spans roughly the years 1677 to 2262, so years 1 and 9999 can
    // lie outside it. Hence the checks ask for the order of the times and not for exact values.
    EXPECT_LT(*yearOne, *TimeText::ParseDateTime("01/01/1970 00:00:00"));
    EXPECT_GT(*TimeText::ParseDateTime("12/31/9999 23:59:59"),
              *TimeText::ParseDateTime("01/01/2200 00:00:00"));
}

}  // namespace
}  // namespace localserver_test
