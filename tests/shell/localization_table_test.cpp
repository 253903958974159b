/*
 * Checks how Parse turns an XML text table into a map from key to text for one language, and how
 * it treats faulty input. A fault in a single entry, such as an empty text or a repeated key, ends
 * up in the map as a warning text. A table that cannot be read as a whole makes Parse return an
 * error instead. Some tests read the shared fixture table; others build a small one inline.
 */
#include "shell/localization_table.h"

#include <gtest/gtest.h>

#include "tests/shell/shell_fixture.h"

namespace {

LocalizationTable::Content ParseFixture(const char* language) {
    auto parsed = LocalizationTable::Parse(
        shelltest::ReadFile(shelltest::FixturePath("LocalizationText.xml")), language);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void. After a failure the caller gets an empty map and carries on to its own
    // lookups.
    EXPECT_TRUE(parsed.Ok()) << parsed.Error();
    return parsed.Ok() ? parsed.Value() : LocalizationTable::Content{};
}

TEST(LocalizationTableTest, ReadsTheTextsOfOneLanguage) {
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    // UI_NOTICE_001 and UI_DEFAULT_112 appear with a different text per language, so a mix-up of
    // languages would show.
    const Case cases[] = {
        {"KR", "UI_NOTICE_001", "알림"},         {"EN", "UI_NOTICE_001", "Notice"},
        {"JP", "UI_NOTICE_001", "お知らせ"},     {"CHT", "UI_DEFAULT_112", "確認"},
        {"CHS", "UI_DEFAULT_112", "确认"},       {"EN", "TEST_PREFIXED", "prefixed"},
        {"EN", "TEST_MARKUP", "a & b <c> bold"},
    };
    for (const Case& c : cases) {
        const auto content = ParseFixture(c.language);
        const auto found = content.find(c.key);
        // Has to stop the test here, since found->second below would dereference the end iterator.
        ASSERT_NE(found, content.end()) << c.language << " " << c.key;
        EXPECT_EQ(found->second, c.text) << c.language << " " << c.key;
    }
}

TEST(LocalizationTableTest, FaultyEntriesGetTheirWarningTexts) {
    for (const char* language : {"KR", "JP", "EN", "CHT", "CHS"}) {
        const auto content = ParseFixture(language);
        EXPECT_EQ(content.at("TEST_EMPTY"), "No Text for TEST_EMPTY found") << language;
        EXPECT_EQ(content.at("TEST_TWICE"),
                  "TEST_TWICE has been found multiple times in the XML allowed only once!")
            << language;
        EXPECT_FALSE(content.contains("TEST_NOT_AN_ENTRY")) << language;
    }
    // An entry without the language adds nothing for it.
    EXPECT_FALSE(ParseFixture("KR").contains("TEST_ONLY_EN"));
    EXPECT_TRUE(ParseFixture("EN").contains("TEST_ONLY_EN"));
}

TEST(LocalizationTableTest, AKeyThreeTimesStaysADuplicate) {
    const char* xml =
        "<Root><List>"
        "<TextKey name=\"K\"><EN>a</EN></TextKey>"
        "<TextKey name=\"K\"><EN>b</EN></TextKey>"
        "<TextKey name=\"K\"><EN>c</EN></TextKey>"
        "</List></Root>";
    // The second K turns the entry into the warning; the third must not put its own text "c" in
    // place of it.
    auto parsed = LocalizationTable::Parse(xml, "EN");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed.Value().at("K"), LocalizationTable::DuplicateText("K"));
}

TEST(LocalizationTableTest, ABrokenTableIsAnError) {
    // The first four are not well-formed XML. The last one is, but its root has no child element
    // to hold entries.
    const char* broken[] = {
        "",        "not xml at all", "<Root><List><TextKey name=\"K\"><EN>open", "<Root><List></Root>",
        "<Root/>",  // no entry container
    };
    for (const char* xml : broken) {
        EXPECT_FALSE(LocalizationTable::Parse(xml, "EN").Ok()) << xml;
    }
}

TEST(LocalizationTableTest, TheEntryContainerIsTheRootsFirstElement) {
    // Comments and a missing declaration do not move the container.
    const char* xml =
        "<!-- texts --><Root><!-- entries --><List><TextKey name=\"K\"><EN>x</EN></TextKey></List>"
        "<Other><TextKey name=\"L\"><EN>y</EN></TextKey></Other></Root>";
    // List is the root's first element, so K is read from it. Other comes second and is passed
    // over, so L is absent rather than merged in.
    auto parsed = LocalizationTable::Parse(xml, "EN");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed.Value().at("K"), "x");
    EXPECT_FALSE(parsed.Value().contains("L"));
}

}  // namespace

// Markup inside a text is read recursively; a table nested past the parser's limit is refused whole.
TEST(LocalizationTableTest, ATextNestedPastTheLimitIsAnErrorNotACrash) {
    // Wraps one x in depth nested elements and closes each of them, so the table is well-formed
    // and its depth is the only ground for refusing it.
    const auto table = [](std::size_t depth) {
        std::string xml = "<Root><List><TextKey name=\"K\"><EN>";
        for (std::size_t i = 0; i < depth; ++i) xml += "<b>";
        xml += "x";
        for (std::size_t i = 0; i < depth; ++i) xml += "</b>";
        return xml + "</EN></TextKey></List></Root>";
    };
    // Ten levels plus Root, List, TextKey and EN make 14, well below the limit of 64. Only "x"
    // comes out, since inner tags are dropped and their text is kept.
    const auto shallow = LocalizationTable::Parse(table(10), "EN");
    ASSERT_TRUE(shallow.Ok()) << shallow.Error();
    EXPECT_EQ(shallow.Value().at("K"), "x");

    // Recursing through 100,000 levels could exhaust the call stack and end the whole test
    // program, so the limit has to stop the reading early.
    const auto deep = LocalizationTable::Parse(table(100'000), "EN");
    ASSERT_FALSE(deep.Ok());
    // Ties the failure to the depth limit; Ok() would be false for other errors too.
    EXPECT_NE(deep.Error().find("nested deeper than 64 levels"), std::string::npos) << deep.Error();
}
