#pragma once
// A UI picture: a sprite by name (the registry and the renderer resolve it), a tint, a fill amount,
// whether taps on it are caught, and whether it is a hole in its parent. Disabled, it is neither drawn
// nor hit.

#include <string>

#include "engine/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    Image() : Graphic(true) {}

    std::string sprite;  // empty: no sprite (a plain tinted rect)
    Color color{};
    float fillAmount = 1;  // 0..1 of the picture drawn (hit-point bars, timers); drawing clamps it
    // Greyed look for unavailable items (the UI effect of the original art).
    bool effectEnabled = false;
    // A hole in its parent's plain picture (a spotlight): not drawn, and its rect is left out of the parent.
    bool cutOut = false;
};

}  // namespace engine
