/*
 * Turns a label into placed lines in two stages: Fit picks a pixel size and breaks the text into
 * lines, then LayOutText aligns those lines in the box and gives each run its x. In between, rich
 * text is split into pieces, which Wrap gathers into lines and Runs joins back into coloured runs.
 * Widths and line heights come from the caller's measure function, so the layout agrees with
 * whatever draws the text as long as both measure alike. Nothing is kept between calls.
 */
#include "app/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "app/rich_text.h"

namespace {

constexpr int kMinPixelSize = 6;  // the smallest size the painter draws
// Measuring rounds to whole pixels; half a pixel more is still inside.
constexpr float kFitSlack = 0.5f;
constexpr std::string_view kEllipsis = "\u2026";

// The text's lines at one pixel size, before they are placed in the box.
struct Fitted {
    int pixelSize = 0;
    int lineHeight = 0;
    std::vector<RichTextLine> lines;
    std::vector<int> lineWidths;  // pixels, one per line
    bool fits = true;
};

// A unit the wrapping never breaks inside: a word, or one character of Chinese or Japanese.
struct Piece {
    std::string text;
    engine::Color color;
    bool spaceBefore = false;
};

using PieceLine = std::vector<Piece>;

// The byte length of the UTF-8 character at i, and its code point (a stray byte counts as one).
size_t CharAt(std::string_view s, size_t i, uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte falls through to 1, so the callers' loops move forward on broken text too.
    const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
    // A character cut off by the end of the text is taken as a single byte, so nothing past the
    // end is read.
    if (i + length > s.size()) {
        codePoint = lead;
        return 1;
    }
    // The shifted mask strips the length bits. For the bytes C3 A9 it is 0x7F >> 2 = 0x1F, which
    // leaves 3; then 3 << 6 | 0x29 gives 0xE9.
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) codePoint = codePoint << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return length;
}

// Ideographs, kana, their punctuation and full-width forms: a line may break before any of them.
bool BreaksAnywhere(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Spaces are not kept as text: a row of them becomes one `spaceBefore` on the next piece, and
// those at the line's end vanish. "ab  c日" gives "ab", then "c" with a space before it, then "日"
// without one.
PieceLine Pieces(const RichTextLine& line) {
    PieceLine pieces;
    // Kept across runs, so a space that ends one colour still separates the first word of the
    // next.
    bool space = false;
    bool open = false;  // the last piece may still grow
    for (const RichTextRun& run : line) {
        open = false;  // a colour change ends a word's piece
        for (size_t i = 0; i < run.text.size();) {
            uint32_t c = 0;
            const size_t length = CharAt(run.text, i, c);
            const std::string_view ch(run.text.data() + i, length);
            i += length;
            if (c == ' ') {
                space = true;
                open = false;
                continue;
            }
            const bool alone = BreaksAnywhere(c);
            if (open && !alone && !space) {
                pieces.back().text += ch;
                continue;
            }
            pieces.push_back({std::string(ch), run.color, space});
            space = false;
            // An ideograph closes its piece at once, so a Latin letter right after it starts a new
            // piece and the line may break between them.
            open = !alone;
        }
    }
    return pieces;
}

// One piece per character, for a word wider than its line.
PieceLine Characters(const Piece& word) {
    PieceLine pieces;
    for (size_t i = 0; i < word.text.size();) {
        uint32_t c = 0;
        const size_t length = CharAt(word.text, i, c);
        // Only the first character takes over the word's space; otherwise the letters would be
        // joined again with gaps between them.
        pieces.push_back({word.text.substr(i, length), word.color, pieces.empty() && word.spaceBefore});
        i += length;
    }
    return pieces;
}

// Neighbouring pieces of one colour become one run, measured and drawn as a single text. A space
// goes in front of the piece that follows it, in that piece's colour. The first piece's space is
// dropped, so a wrapped line does not start with a blank.
RichTextLine Runs(const PieceLine& pieces) {
    RichTextLine runs;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const std::string text = (i > 0 && piece.spaceBefore ? " " : "") + piece.text;
        if (!runs.empty() && runs.back().color == piece.color) {
            runs.back().text += text;
        } else {
            runs.push_back({text, piece.color});
        }
    }
    return runs;
}

// Attempt lays the text out at one size and reports whether it fits; Cut is the last resort that
// shortens what does not. The label and the measure function are held by reference and must
// outlive the fitter.
class Fitter {
  public:
    Fitter(const engine::Text& label, engine::Vector2 box, const TextMeasure& measure)
        : label_(label), box_(box), measure_(measure) {}

    // The text's lines at a size; `breakWords` lets a word wider than the box break between letters.
    Fitted Attempt(const std::vector<PieceLine>& source, int pixelSize, bool breakWords) const {
        Fitted out;
        out.pixelSize = pixelSize;
        // Measuring an empty text asks for the height of a line alone; TextPainter::Measure
        // answers it with the font's height.
        out.lineHeight = static_cast<int>(measure_("", pixelSize).y);
        for (const PieceLine& line : source) {
            RichTextLine whole = Runs(line);
            // Without Wrap a line that is too wide stays whole, which makes the attempt fail, so
            // that a smaller size is tried or the line is cut. An empty line measures zero and
            // stays as a blank line.
            if (label_.overflow == engine::TextOverflow::Wrap &&
                static_cast<float>(Width(whole, pixelSize)) > box_.x + kFitSlack) {
                Wrap(line, pixelSize, breakWords, out.lines);
            } else {
                out.lines.push_back(std::move(whole));
            }
        }
        bool wide = false;
        for (const RichTextLine& line : out.lines) {
            out.lineWidths.push_back(Width(line, pixelSize));
            wide = wide || static_cast<float>(out.lineWidths.back()) > box_.x + kFitSlack;
        }
        out.fits = !wide && static_cast<int>(out.lines.size()) <= LinesThatFit(out);
        return out;
    }

    // Keeps the lines that fit the box's height and cuts every line too wide, or the last one kept,
    // with an ellipsis.
    void Cut(Fitted& layout) const {
        // One line is kept even when the box is lower than the letters, so that some text still
        // shows.
        const size_t keep = static_cast<size_t>(std::max(1, LinesThatFit(layout)));
        const bool dropped = layout.lines.size() > keep;
        layout.lines.resize(std::min(keep, layout.lines.size()));
        layout.lineWidths.resize(layout.lines.size());
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const bool last = i + 1 == layout.lines.size();
            // Once lines were dropped, the last one kept gets the ellipsis even if it is narrow
            // enough, to show that text is missing.
            if ((last && dropped) || static_cast<float>(layout.lineWidths[i]) > box_.x + kFitSlack) {
                Ellipsize(layout.lines[i], layout.pixelSize);
                layout.lineWidths[i] = Width(layout.lines[i], layout.pixelSize);
            }
        }
        layout.fits = false;
    }

  private:
    int Width(const RichTextLine& line, int pixelSize) const {
        float width = 0;
        for (const RichTextRun& run : line) width += measure_(run.text, pixelSize).x;
        // Rounded once for the whole line, so the rounding of single runs does not add up.
        return static_cast<int>(std::lround(width));
    }

    // Lines fit while their ink does: the blank below the last line may hang out of the box.
    int LinesThatFit(const Fitted& layout) const {
        if (layout.lineHeight <= 0) return 0;
        // The first line needs only the letters' size, each further one a full line height. With a
        // box 45 high, size 20 and line height 24, room is 25.5, which gives 1 + 1 = 2 lines
        // although 2 × 24 is 48.
        const float room = box_.y + kFitSlack - static_cast<float>(layout.pixelSize);
        return room < 0 ? 0 : 1 + static_cast<int>(room / static_cast<float>(layout.lineHeight));
    }

    // Fills each line with as many pieces as it can take. In a box 100 wide with a space of 5,
    // words of 60, 30 and 40 give 60 + 5 + 30 = 95 on the first line; the 40 would make 140 and
    // starts the second.
    void Wrap(const PieceLine& line, int pixelSize, bool breakWords, std::vector<RichTextLine>& out) const {
        const float space = measure_(" ", pixelSize).x;
        PieceLine current;
        float width = 0;
        const auto add = [&](const Piece& piece) {
            const float w = measure_(piece.text, pixelSize).x;
            float gap = current.empty() || !piece.spaceBefore ? 0 : space;
            // A piece wider than the box gets a line of its own without an empty line before it;
            // Attempt then finds that line too wide.
            if (!current.empty() && width + gap + w > box_.x + kFitSlack) {
                out.push_back(Runs(current));
                current.clear();
                width = gap = 0;
            }
            current.push_back(piece);
            width += gap + w;
        };
        for (const Piece& piece : line) {
            if (breakWords && measure_(piece.text, pixelSize).x > box_.x + kFitSlack) {
                for (const Piece& character : Characters(piece)) add(character);
            } else {
                add(piece);
            }
        }
        out.push_back(Runs(current));
    }

    // Takes characters off the end until the line fits together with its ellipsis, which has the
    // colour of the last run left. If everything goes, the ellipsis stands alone, even in a box
    // too narrow for it.
    void Ellipsize(RichTextLine& line, int pixelSize) const {
        const auto withEllipsis = [&] {
            RichTextLine shown = line;
            if (shown.empty()) shown.push_back({"", label_.color});
            shown.back().text += kEllipsis;
            return shown;
        };
        while (!line.empty() && static_cast<float>(Width(withEllipsis(), pixelSize)) > box_.x + kFitSlack) {
            std::string& text = line.back().text;
            // No run is empty here: pieces hold at least one character and emptied runs are
            // removed below, so the subtraction cannot wrap around. The loop then steps back over
            // continuation bytes to remove a whole UTF-8 character.
            size_t cut = text.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
            text.resize(cut);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (text.empty()) line.pop_back();
        }
        line = withEllipsis();
    }

    const engine::Text& label_;
    engine::Vector2 box_;
    const TextMeasure& measure_;
};


// The largest size that fits, else the smallest with the text cut.
Fitted Fit(const engine::Text& label, engine::Color base, engine::Vector2 box, float scale,
           const TextMeasure& measure) {
    const auto pixels = [scale](int size) {
        return std::max(kMinPixelSize, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    };
    const int largest = pixels(label.fontSize);
    // A minimum above the label's own font size must not enlarge the text.
    const int smallest = std::min(largest, pixels(label.MinFontSize()));
    std::vector<PieceLine> source;
    for (const RichTextLine& line : ParseRichText(label.text, base)) source.push_back(Pieces(line));

    const Fitter fitter(label, box, measure);
    Fitted best = fitter.Attempt(source, largest, false);
    if (best.fits || label.text.empty()) return best;
    // Taller sizes take more room, so the sizes that fit are the small ones: the largest is searched.
    int fitting = 0;
    // The largest size has already failed, so the search ends one below it. Between 10 and 20,
    // with 15 the largest that fits, it tries 14, 17, 15 and 16 and keeps 15.
    for (int low = smallest, high = largest - 1; low <= high;) {
        const int middle = (low + high) / 2;
        Fitted tried = fitter.Attempt(source, middle, false);
        if (tried.fits) {
            fitting = middle;
            best = std::move(tried);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // Sizes are at least kMinPixelSize, so 0 can only mean that none fitted.
    if (fitting > 0) return best;
    // Words are broken only now, after every size tried with whole words has failed.
    best = fitter.Attempt(source, smallest, true);
    if (!best.fits) fitter.Cut(best);
    return best;
}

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
                      const TextMeasure& measure) {
    Fitted fitted = Fit(label, base, {box.w, box.h}, scale, measure);
    TextLayout layout;
    layout.pixelSize = fitted.pixelSize;
    layout.fits = fitted.fits;
    const float totalHeight = static_cast<float>(fitted.lineHeight * static_cast<int>(fitted.lines.size()));

    using A = engine::TextAlignment;
    const A align = label.alignment;
    const bool left = align == A::UpperLeft || align == A::MiddleLeft || align == A::LowerLeft;
    const bool right = align == A::UpperRight || align == A::MiddleRight || align == A::LowerRight;
    const bool top = align == A::UpperLeft || align == A::UpperCenter || align == A::UpperRight;
    const bool bottom = align == A::LowerLeft || align == A::LowerCenter || align == A::LowerRight;
    // Text taller than the box sticks out at the bottom, at the top or evenly at both ends,
    // depending on the alignment.
    float y = top ? box.y : bottom ? box.y + box.h - totalHeight : box.y + (box.h - totalHeight) / 2;
    for (size_t i = 0; i < fitted.lines.size(); ++i) {
        TextLayout::Line line;
        line.width = static_cast<float>(fitted.lineWidths[i]);
        line.height = fitted.lineHeight;
        line.y = y;
        float x = left ? box.x : right ? box.x + box.w - line.width : box.x + (box.w - line.width) / 2;
        for (RichTextRun& run : fitted.lines[i]) {
            // Measured before the next line moves the text out of the run.
            const float width = measure(run.text, fitted.pixelSize).x;
            line.runs.push_back({std::move(run.text), run.color, x, width});
            x += width;
        }
        y += static_cast<float>(line.height);
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

TextLayout LayOutText(const engine::Text& label, engine::Color base, const SDL_FRect& box, float scale,
                      TextPainter& painter) {
    return LayOutText(label, base, box, scale, [&painter](const std::string& text, int pixelSize) {
        const SDL_Point size = painter.Measure(text, pixelSize);
        return engine::Vector2{static_cast<float>(size.x), static_cast<float>(size.y)};
    });
}
