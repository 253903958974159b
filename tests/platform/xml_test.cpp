/*
 * Checks that XML text becomes a tree that can be searched by element and attribute, and that
 * refused text yields an error naming its place. Parse returns a Result, so each test looks at Ok
 * before it touches the document or the error. Lines and columns count from 1, and an optional
 * second argument to Parse limits how deep nodes may nest.
 */
#include "platform/xml.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(XmlTest, ParsesTextTableShapes) {
    // The text opens with a UTF-8 byte order mark, which must not count as content before the
    // declaration.
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<LocalizationText>\n"
        "  <TextKey name=\"NOTICE_QUIT\"><KR>종료할까요?</KR><EN>Quit?</EN></TextKey>\n"
        "  <TextKey name=\"EMPTY\"><KR></KR></TextKey>\n"
        "</LocalizationText>\n";
    const Result<XmlDocument> document = XmlDocument::Parse(text);
    ASSERT_TRUE(document.Ok()) << document.Error();
    const pugi::xml_node root = document.Value().Root();
    EXPECT_STREQ(root.name(), "LocalizationText");
    const pugi::xml_node quit = root.find_child_by_attribute("TextKey", "name", "NOTICE_QUIT");
    EXPECT_STREQ(quit.child("KR").child_value(), "종료할까요?");
    EXPECT_STREQ(quit.child("EN").child_value(), "Quit?");
    EXPECT_EQ(std::distance(root.children("TextKey").begin(), root.children("TextKey").end()), 2);
}

TEST(XmlTest, MalformedTextGivesLineAndColumn) {
    struct Case {
        std::string text;
        std::string where;
    };
    // Where a column is given, it is the exact spot: column 6 is the unquoted 1 in `<b x=1/>`, and
    // column 12 is the name of a second root after a ten-character comment. The other cases settle
    // for the line.
    const std::vector<Case> cases = {
        {"", "line 1, column 1"},
        {"<a>\n  <b></a>", "line 2"},
        {"<a>\n<b x=1/></a>", "line 2, column 6"},
        {"<a></a>\n<!-- c --><b></b>", "line 2, column 12"},
        {"<a>unclosed", "line 1"},
    };
    for (const Case& c : cases) {
        const Result<XmlDocument> document = XmlDocument::Parse(c.text);
        ASSERT_FALSE(document.Ok()) << c.text;
        EXPECT_NE(document.Error().find(c.where), std::string::npos) << c.text << " -> " << document.Error();
    }
}

TEST(XmlTest, NestingPastTheLimitIsRefusedWithItsPlace) {
    struct Case {
        std::string text;
        bool ok;
    };
    // With a limit of 3, a, b and c fill the levels and a d inside c is one too many. Siblings do
    // not add depth, nor does a comment before the root.
    const std::vector<Case> cases = {
        {"<a><b><c/></b></a>", true},
        {"<a><b><c>text</c></b></a>", false},  // character data is a node one level down
        {"<a><b><c><d/></c></b></a>", false},
        {"<a><b/><b><c/></b><b/></a>", true},
        {"<!-- c --><a><b><c/></b></a>", true},
    };
    for (const Case& c : cases) {
        const Result<XmlDocument> document = XmlDocument::Parse(c.text, 3);
        EXPECT_EQ(document.Ok(), c.ok) << c.text << (document.Ok() ? "" : " -> " + document.Error());
    }
    const Result<XmlDocument> deep = XmlDocument::Parse("<a><b><c><d/></c></b></a>", 3);
    ASSERT_FALSE(deep.Ok());
    // Column 11 is the name d: three opening tags of three characters each, then its bracket at
    // column 10.
    EXPECT_EQ(deep.Error(), "XML parse error at line 1, column 11: nested deeper than 3 levels");
}

}  // namespace
}  // namespace platform
