/*
 * Checks how a label's text is fitted into a box: the pixel size chosen, the line breaks, the cut
 * with an ellipsis, the colours and the positions. LayOutText takes the measuring function as an
 * argument, so the tests hand it Measure, whose widths follow from character counts, and no real
 * font is needed. Lines then joins the coloured runs of each laid-out line into plain text that
 * can be compared.
 */
#include "app/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A monospaced stand-in for the font: a Latin character is half the pixel size wide, a Chinese or
// Japanese one the full size; a line is 1.25 times the size high.
engine::Vector2 Measure(const std::string& text, int pixelSize) {
    float width = 0;
    for (size_t i = 0; i < text.size();) {
        // The cast matters where char is signed: the lead byte of a multi-byte character would be
        // negative there, and the comparison and shifts below would go wrong.
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character tells its length: below 0x80 one byte, 110xxxxx two,
        // 1110xxxx three, otherwise four.
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
        // Three-byte characters count as full width, except the ellipsis, which also takes three
        // bytes but is half a size wide.
        width += static_cast<float>(pixelSize) * (length == 3 && text.compare(i, 3, "\u2026") != 0 ? 1.0f : 0.5f);
        i += length;
    }
    return {width, static_cast<float>(pixelSize) * 1.25f};
}

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines) {
        std::string text;
        for (const TextLayout::Run& run : line.runs) text += run.text;
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayout, ShrinksWrapsOrCutsAsTheLabelAsks) {
    struct Case {
        const char* what;
        std::string text;
        engine::TextOverflow overflow;
        engine::Vector2 box;
        int fontSize;
        int minFontSize;
        int pixelSize;
        std::vector<std::string> lines;
        bool fits;
    };
    using O = engine::TextOverflow;
    // The expected sizes follow from Measure. "Upgrade" has 7 letters: at 17 it is 7 x 8.5 = 59.5
    // wide and fits 60, at 18 it would be 63. The alphabet at 10 keeps 11 letters, 55, plus an
    // ellipsis of 5, which fills 60 exactly. In the last case a line is 12.5 high, so two lines
    // take 25 of 30 and a third would need 37.5.
    const Case cases[] = {
        {"fits as it is", "Mail", O::Wrap, {100, 40}, 20, 12, 20, {"Mail"}, true},
        {"shrinks to the largest size that fits", "Upgrade", O::Ellipsis, {60, 40}, 24, 14, 17, {"Upgrade"}, true},
        {"wraps between words before shrinking", "Claim all mails", O::Wrap, {100, 80}, 20, 12, 20,
         {"Claim all", "mails"}, true},
        {"keeps one line and shrinks", "Claim all mails", O::Ellipsis, {100, 80}, 20, 12, 13, {"Claim all mails"},
         true},
        {"keeps its own line breaks", "Gold\n12", O::Ellipsis, {100, 60}, 20, 12, 20, {"Gold", "12"}, true},
        {"cut at the minimum size", "Abcdefghijklmnopqrstuvwxyz", O::Ellipsis, {60, 20}, 20, 10, 10,
         {"Abcdefghijk\u2026"}, false},
        {"breaks Japanese between characters", "日本語のテキスト", O::Wrap, {80, 100}, 20, 20, 20,
         {"日本語の", "テキスト"}, true},
        {"breaks a word too wide for its box", "Abcdefghij", O::Wrap, {30, 100}, 10, 10, 10, {"Abcdef", "ghij"},
         true},
        {"keeps the lines that fit the height", "one two three four five six", O::Wrap, {40, 30}, 10, 10, 10,
         {"one two", "three\u2026"}, false},
    };
    for (const Case& c : cases) {
        engine::Text label;
        label.text = c.text;
        label.overflow = c.overflow;
        label.fontSize = c.fontSize;
        label.minFontSize = c.minFontSize;
        label.alignment = engine::TextAlignment::MiddleCenter;
        const TextLayout layout = LayOutText(label, engine::Color::white(), {0, 0, c.box.x, c.box.y}, 1, Measure);
        EXPECT_EQ(layout.pixelSize, c.pixelSize) << c.what;
        EXPECT_EQ(Lines(layout), c.lines) << c.what;
        EXPECT_EQ(layout.fits, c.fits) << c.what;
        EXPECT_EQ(layout.drawn(), c.lines.empty() ? "" : [&] {
            std::string joined = c.lines[0];
            for (size_t i = 1; i < c.lines.size(); ++i) joined += "\n" + c.lines[i];
            return joined;
        }()) << c.what;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLayout::Line& line = layout.lines[i];
            // Line widths are rounded to whole pixels, so the 59.5 of "Upgrade" is reported as 60.
            EXPECT_FLOAT_EQ(line.width, std::round(Measure(Lines(layout)[i], layout.pixelSize).x)) << c.what;
            EXPECT_LE(line.width, c.box.x) << c.what << ": line " << i << " stays inside";
            // Centred in the box, line under line.
            EXPECT_NEAR(line.runs.front().x, (c.box.x - line.width) / 2, 0.5f) << c.what;
            if (i > 0) {
                EXPECT_GT(line.y, layout.lines[i - 1].y) << c.what;
            }
        }
    }
}

TEST(TextLayout, ColoursSurviveTheWrapAndSizesFollowTheScale) {
    engine::Text label;
    label.text = "<color=red>Red words</color> plain";
    label.fontSize = 40;
    // With the minimum equal to the font size the label cannot shrink, so it has to wrap.
    label.minFontSize = 40;
    // At half scale the 40-unit font draws at 20 pixels; 100 pixels hold "Red words" (90) but not more.
    const TextLayout layout = LayOutText(label, engine::Color::white(), {0, 0, 100, 100}, 0.5f, Measure);
    EXPECT_EQ(layout.pixelSize, 20);
    ASSERT_EQ(Lines(layout), (std::vector<std::string>{"Red words", "plain"}));
    EXPECT_EQ(layout.lines[0].runs[0].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.lines[1].runs[0].color, engine::Color::white());

    // A minimum of 0 means that none is set, and 30 x 0.6 gives 18.
    label.minFontSize = 0;
    label.fontSize = 30;
    EXPECT_EQ(label.MinFontSize(), 18) << "without its own minimum a label shrinks to 60 percent";
}

}  // namespace
