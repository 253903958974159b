#pragma once
// A UI label. The string is kept exactly as given, "<color=...>" tags and line breaks included; the
// renderer decides how to show tags.

#include <string>

#include "engine/component.h"
#include "engine/math.h"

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

class Text : public Component {
  public:
    static constexpr int kDefaultFontSize = 14;

    std::string text;
    Color color = Color::black();
    int fontSize = kDefaultFontSize;
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Offset of the drop shadow; zero draws none.
    Vector2 shadowDistance{};
    // Width of an outline around the letters, in canvas units; zero draws none.
    float outlineWidth = 0;
    Color outlineColor = Color::black();
    bool raycastTarget = false;

    bool MayCatchTaps() const override { return true; }
    bool CatchesTaps() const override { return raycastTarget; }
};

}  // namespace engine
