/*
 * Checks the rich text parser through two views of its result. Flatten turns the parsed lines and
 * runs into one string, so the splitting can be compared as text, while the nesting test reads the
 * colour of each run directly. Colour names are tested apart from the markup.
 */
#include "app/rich_text.h"

#include <gtest/gtest.h>

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kCyan{0, 1, 1, 1};

// Bars part the lines and brackets part the runs, so a run that was split or merged wrongly
// changes the string. Colours are left out of it.
std::string Flatten(const std::vector<RichTextLine>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "|";
        for (const RichTextRun& run : lines[i]) out += "[" + run.text + "]";
    }
    return out;
}

TEST(RichTextTest, SplitsLinesAndColourRuns) {
    struct Case {
        const char* text;
        const char* runs;
    };
    const Case cases[] = {
        {"plain", "[plain]"},
        {"<color=cyan>50</color> gold", "[50][ gold]"},
        {"a\nb", "[a]|[b]"},
        {"<b>bold</b> <size=20>big</size>", "[bold big]"},
        {"<color=#ff000080>x</color>", "[x]"},
        {"1 < 2 and <unknown> stays", "[1 < 2 and <unknown> stays]"},
        {"<color=cyan>open", "[open]"},
        {"</color>closed", "[closed]"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Flatten(ParseRichText(c.text, kWhite)), c.runs) << c.text;
}

TEST(RichTextTest, ColoursNestAndKeepTheLabelAlpha) {
    // The label's alpha of 0.5 must reach the tagged runs too, and each closing tag goes back to
    // the colour around it: cyan, red, cyan, then the label's white.
    const auto lines = ParseRichText("<color=cyan>a<color=red>b</color>c</color>d", kWhite.WithAlpha(0.5f));
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 4u);
    EXPECT_EQ(lines[0][0].color, kCyan.WithAlpha(0.5f));
    EXPECT_EQ(lines[0][1].color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(lines[0][2].color, kCyan.WithAlpha(0.5f));
    EXPECT_EQ(lines[0][3].color, kWhite.WithAlpha(0.5f));
}

TEST(RichTextTest, ColourNames) {
    engine::Color c;
    EXPECT_TRUE(ParseColourName("\"yellow\"", c));
    EXPECT_EQ(c, (engine::Color{1, 1, 0, 1}));
    EXPECT_TRUE(ParseColourName("#00FF00", c));
    EXPECT_EQ(c, (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(ParseColourName("#12345", c));
    EXPECT_FALSE(ParseColourName("#gg0000", c));
    EXPECT_FALSE(ParseColourName("chartreuse-ish", c));
}

}  // namespace
