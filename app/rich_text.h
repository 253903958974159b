#pragma once
// Splits a label's text into lines of coloured runs: "<color=cyan>5</color> gold" draws "5" in cyan.
// Colour names and "#RRGGBB" / "#RRGGBBAA" are understood; other tags (<b>, <size=..>) are dropped.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

struct RichTextRun {
    std::string text;
    engine::Color color;
};

using RichTextLine = std::vector<RichTextRun>;

std::vector<RichTextLine> ParseRichText(std::string_view text, engine::Color base);

// A colour tag's value ("cyan", "#ff8800"); false when it is not a colour.
bool ParseColourName(std::string_view name, engine::Color& out);
