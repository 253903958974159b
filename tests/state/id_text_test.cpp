/*
 * Pins two text forms: the generated id, where the caller's word stands between two numbers, and
 * the slash-joined text of a mail's five fields.
 */
#include "state/id_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(IdTextTest, RandomIdHasTwoNumbersAroundTheMiddle) {
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) {
        const std::string id = IdText::MakeRandomId("Purchase");
        const auto first = id.find('_');
        const auto last = id.rfind('_');
        ASSERT_NE(first, std::string::npos);
        EXPECT_EQ(id.substr(first + 1, last - first - 1), "Purchase");
        for (const std::string& part : {id.substr(0, first), id.substr(last + 1)}) {
            ASSERT_FALSE(part.empty());
            EXPECT_EQ(part.find_first_not_of("0123456789"), std::string::npos) << id;
            // stoll reads into 64 bits, so a part just above the 32-bit signed range fails this
            // comparison instead of throwing.
            EXPECT_LT(std::stoll(part), 2147483647LL) << id;
        }
        ids.insert(id);
    }
    // Mail ids key server records: a hundred draws must not repeat.
    EXPECT_EQ(ids.size(), 100u);
}

TEST(IdTextTest, MailTextKeepsEveryPartUnescaped) {
    struct Case {
        IdText::MailFields mail;
        std::string text;
    };
    // Slashes inside a field stay as they are, so the text can't be split back by counting them:
    // five empty fields give four slashes, and the "a/b" case has a fifth.
    const Case cases[] = {
        {{"1_Purchase_2", "Item", "ACTION_DIA_100", "Thanks", "12/30/2026 05:00:00"},
         "1_Purchase_2/Item/ACTION_DIA_100/Thanks/12/30/2026 05:00:00"},
        {{"7", "Notice", "", "a/b", ""}, "7/Notice//a/b/"},
        {{"", "", "", "", ""}, "////"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdText::MailToText(c.mail), c.text);
    }
}

}  // namespace
