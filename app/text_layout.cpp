#include "app/text_layout.h"

#include <algorithm>
#include <cmath>

#include "app/rich_text.h"

namespace {

constexpr int kSmallestPixelSize = 6;
// Measuring rounds to whole pixels; half a pixel more is still inside.
constexpr float kFitSlack = 0.5f;

}  // namespace

std::string TextLayout::drawn() const {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        for (const Run& run : lines[i].runs) text += run.text;
    }
    return text;
}

TextLayout LayOutText(const engine::Text& label, engine::Color base, const SDL_FRect& box, float scale,
                      TextPainter& painter) {
    TextLayout layout;
    layout.pixelSize =
        std::max(kSmallestPixelSize, static_cast<int>(std::lround(static_cast<float>(label.fontSize) * scale)));
    int totalHeight = 0;
    for (RichTextLine& parsed : ParseRichText(label.text, base)) {
        TextLayout::Line line;
        for (RichTextRun& run : parsed) {
            const SDL_Point size = painter.Measure(run.text, layout.pixelSize);
            line.runs.push_back({std::move(run.text), run.color, line.width, static_cast<float>(size.x)});
            line.width += static_cast<float>(size.x);
            line.height = std::max(line.height, size.y);
        }
        if (line.height == 0) line.height = painter.Measure("", layout.pixelSize).y;
        totalHeight += line.height;
        layout.lines.push_back(std::move(line));
    }

    using A = engine::TextAlignment;
    const A align = label.alignment;
    const bool left = align == A::UpperLeft || align == A::MiddleLeft || align == A::LowerLeft;
    const bool right = align == A::UpperRight || align == A::MiddleRight || align == A::LowerRight;
    const bool top = align == A::UpperLeft || align == A::UpperCenter || align == A::UpperRight;
    const bool bottom = align == A::LowerLeft || align == A::LowerCenter || align == A::LowerRight;
    float y = top      ? box.y
              : bottom ? box.y + box.h - static_cast<float>(totalHeight)
                       : box.y + (box.h - static_cast<float>(totalHeight)) / 2;
    float widest = 0;
    for (TextLayout::Line& line : layout.lines) {
        const float x = left ? box.x : right ? box.x + box.w - line.width : box.x + (box.w - line.width) / 2;
        for (TextLayout::Run& run : line.runs) run.x += x;
        line.y = y;
        y += static_cast<float>(line.height);
        widest = std::max(widest, line.width);
    }
    // The last line counts the size of its letters, not the font's gap below them.
    const float lettersHeight = static_cast<float>(totalHeight - layout.lines.back().height) +
                                (totalHeight > 0 ? static_cast<float>(layout.pixelSize) : 0.0f);
    layout.fits = widest <= box.w + kFitSlack && lettersHeight <= box.h + kFitSlack;
    return layout;
}
