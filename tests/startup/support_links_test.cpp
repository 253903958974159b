// The settings panel's fixed addresses: only plain mail addresses and https links of the settings
// file reach the desktop's opener, and the support mail's link is escaped as the mail program reads it.

#include <gtest/gtest.h>

#include "startup/support_links.h"

namespace {

// A wrong entry fails the whole text instead of being dropped, because each refused case holds a
// single key and FromText as a whole must report failure.
TEST(SupportLinks, TheSettingsFileGivesOnlyPlainAddresses) {
    struct Case {
        const char* text;
        bool reads;
    };
    // The mail cases turn on one detail each: a query after the address, a space, no at sign, and
    // a domain without a dot. For links, the scheme must be https, and a space or a double quote
    // in the address is enough to refuse it.
    const Case cases[] = {
        {R"({"support_mail": "help@maker.example", "developer_mail": "a.b+c@x-y.example",
            "more_games_link": "https://maker.example/games?from=game"})",
         true},
        {R"({"allowedkey": "ABC"})", true},  // none set: all empty
        {R"({"support_mail": "help@maker.example?bcc=someone@else.example"})", false},
        {R"({"support_mail": "help maker@example.com"})", false},
        {R"({"support_mail": "no-at-sign.example"})", false},
        {R"({"developer_mail": "dev@localhost"})", false},
        {R"({"more_games_link": "http://maker.example/games"})", false},
        {R"({"more_games_link": "file:///etc/passwd"})", false},
        {R"({"more_games_link": "https://maker.example/a b"})", false},
        {R"({"more_games_link": "https://maker.example/\"onload"})", false},
        {R"({"support_mail": 7})", false},
        {"not json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SupportLinks::FromText(c.text).Ok(), c.reads);
    }
    // A key that is missing is not an error, so the text reads and the fields stay empty strings.
    const auto none = SupportLinks::FromText(R"({"allowedkey": "ABC"})");
    ASSERT_TRUE(none.Ok());
    EXPECT_TRUE(none.Value().supportMail.empty());
    EXPECT_TRUE(none.Value().moreGamesLink.empty());
}

TEST(SupportLinks, TheSupportMailLinkCarriesTheEscapedSubjectAndBody) {
    // Filled in directly, not through FromText, so the test depends on the link building alone.
    const SupportLinks links{
        .supportMail = "help@maker.example", .developerMail = "dev@maker.example", .moreGamesLink = {}};
    // The player id holds an ampersand and an equals sign on purpose. Left as they are, they would
    // end the body and start another field of the link; escaped, guest&id=1 becomes
    // guest%26id%3D1.
    const std::string url = links.MailtoUrl({.date = "12/30/2026 09:15:00",
                                             .version = "0.1.0/100",
                                             .playerId = "guest&id=1",
                                             .deviceModel = "Some Box",
                                             .deviceOs = "Linux 6.1"});
    // Only the subject and body values are escaped here: spaces become %20, not a plus sign, and
    // line breaks become %0A. The two addresses keep their at signs.
    EXPECT_EQ(url,
              "mailto:help@maker.example?subject=%5BZandrel%5DFeedback&cc=dev@maker.example&body="
              "%0A%0A%0A%0A%0A%0A---%20Do%20Not%20Delete%20---%0ADate%20%3A%2012%2F30%2F2026%2009%3A15%3A00"
              "%0AGame%20%3A%20zandrel%0AVersion%20%3A%200.1.0%2F100%0APlayerID%20%3A%20guest%26id%3D1"
              "%0ADevice%20Model%20%3A%20Some%20Box%0ADevice%20OS%20%3A%20Linux%206.1"
              "%0A-------------------------");
}

}  // namespace
