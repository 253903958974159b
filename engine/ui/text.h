#pragma once
// A UI label. The string is kept exactly as given, "<color=...>" tags and line breaks included; the
// renderer decides how to show tags. A text too big for its box shrinks step by step down to its
// minimum size; Wrap breaks it into lines at word breaks on the way, Ellipsis keeps its own lines (a
// name, a number, a button word); what still does not fit is cut with an ellipsis.

#include <string>

#include "engine/math.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextOverflow { Wrap, Ellipsis };

class Text : public Graphic {
  public:
    static constexpr int kDefaultFontSize = 14;
    static constexpr float kMinFontScale = 0.6f;

    Text() : Graphic(false) {}

    std::string text;
    Color color = Color::black();
    int fontSize = kDefaultFontSize;
    TextAlignment alignment = TextAlignment::UpperLeft;
    int minFontSize = 0;  // 0: kMinFontScale of fontSize
    TextOverflow overflow = TextOverflow::Wrap;
    // Offset of the drop shadow; zero draws none.
    Vector2 shadowDistance{};
    // Width of an outline around the letters, in canvas units; zero draws none.
    float outlineWidth = 0;
    Color outlineColor = Color::black();

    // The smallest size the text may shrink to.
    int MinFontSize() const {
        if (minFontSize > 0) return minFontSize < fontSize ? minFontSize : fontSize;
        return static_cast<int>(static_cast<float>(fontSize) * kMinFontScale + 0.5f);
    }
};

}  // namespace engine
