#pragma once
// Where a label's lines go inside its box: the pixel size, each line's coloured runs and their places,
// the text as drawn and whether it stays inside the box. The renderer draws from it and the UI dump
// reports it, so both see the same text.
//
// The text is fitted as the label's overflow asks: the largest size from its font size down to its
// minimum at which the whole text shows (Wrap breaks lines between words, and between the characters
// of Chinese and Japanese; Ellipsis keeps the text's own lines); when none does, the minimum size,
// words broken where they must be, and the lines that still do not fit cut with "…".

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "app/text_painter.h"
#include "engine/math.h"
#include "engine/ui/text.h"

struct TextLayout {
    struct Run {
        std::string text;
        engine::Color color;
        float x = 0;  // left edge, in the box's pixels
        float width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float y = 0;  // top edge, in the box's pixels (y down)
        float width = 0;
        int height = 0;
    };

    int pixelSize = 0;
    std::vector<Line> lines;
    // The whole text shows: every line is no wider than the box and the lines' letters stay within its
    // height (false once the text had to be cut).
    bool fits = true;

    // The text as drawn: the runs without their tags, lines joined by line breaks.
    std::string drawn() const;
};

// Width and height in pixels of a run of text at a pixel size.
using TextMeasure = std::function<engine::Vector2(const std::string& text, int pixelSize)>;

// Lays the label out in `box` (pixels, y down) at `scale` pixels per canvas unit; `base` is the label's
// colour with the drawing alpha applied.
TextLayout LayOutText(const engine::Text& label, engine::Color base, const SDL_FRect& box, float scale,
                      const TextMeasure& measure);
TextLayout LayOutText(const engine::Text& label, engine::Color base, const SDL_FRect& box, float scale,
                      TextPainter& painter);
