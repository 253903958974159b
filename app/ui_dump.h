#pragma once
// What the screen shows, for scripts and tests: every control and text drawn this frame (active, not
// faded out) in drawing order, with its canvas rect, whether a tap at its centre reaches it and whether
// its text fits, measured with the game's font as the screenshot draws it.

#include <string>
#include <vector>

#include "app/text_painter.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "platform/json.h"

struct UiElement {
    std::string path;  // object names from the root, "/"-joined; a repeated sibling name gets "[n]"
    std::string kind;  // button, toggle, slider, scroll, text, image
    // Canvas coordinates, origin bottom left, y up; inside a scroll view the part its rect leaves
    // visible (an element scrolled out of it is not listed).
    engine::Rect rect;
    std::string text;   // as drawn; a control shows its label's
    bool interactable = false;
    // Nothing drawn over it takes a tap at its centre, and a control gets that tap itself.
    bool topmost = false;
    // A text: it stays inside its rect (always true for the other kinds).
    bool fits = true;
};

class UiDump {
  public:
    UiDump();

    std::vector<UiElement> Collect(const engine::Scene& scene);
    // The path an element of this object has.
    static std::string PathOf(const engine::GameObject& object);
    // {"canvas":[720,1280],"seconds":S,"elements":[...]}
    static platform::Json ToJson(const std::vector<UiElement>& elements, double seconds);
    // Writes the scene's dump, one element a line; false (logged) when the file cannot be written.
    bool Write(const engine::Scene& scene, double seconds, const std::string& file);

  private:
    TextPainter measure_;
};
