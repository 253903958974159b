/*
 * Walks the scene's object tree, turns each visible control, scroll view, text or image into one
 * record, and writes the records as JSON. Collect starts a walk at every root; the walk carries
 * the path and the accumulated alpha down to the children, so a parent is listed before what lies
 * inside it. Text is laid out through the shared painter only to learn the drawn string and
 * whether it fits. Write chains Collect and ToJson, then formats the file itself.
 */
#include "app/ui_dump.h"

#include <cmath>
#include <fstream>
#include <optional>

#include "app/scene_renderer.h"
#include "app/text_layout.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/tap_dispatcher.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// Sections: what an object shows, the walk in drawing order, the JSON.

namespace {

constexpr float kScreenScale = 1;  // the screenshot draws the canvas one pixel a unit

// Takes the first enabled control on the object. A disabled one is passed over, so its object can
// still be listed as a scroll view, text or image.
engine::Selectable* ControlOn(const engine::GameObject& object) {
    for (const auto& c : object.components()) {
        auto* control = dynamic_cast<engine::Selectable*>(c.get());
        if (control != nullptr && control->enabled()) return control;
    }
    return nullptr;
}

const char* KindOf(const engine::Selectable& control) {
    if (dynamic_cast<const engine::Toggle*>(&control)) return "toggle";
    if (dynamic_cast<const engine::Slider*>(&control)) return "slider";
    // Any control that is neither a toggle nor a slider is reported as a button.
    return "button";
}

// A text drawn on the object at this alpha, or null.
const engine::Text* DrawnText(const engine::GameObject& object, float alpha) {
    const auto* label = object.GetComponent<engine::Text>();
    if (label == nullptr || !label->enabled() || label->text.empty() || label->color.a * alpha <= 0) return nullptr;
    return label;
}

// Covers this object's group alone; callers multiply it down the tree, so a group at 0.5 inside
// another at 0.5 leaves 0.25.
float OwnAlpha(const engine::GameObject& object) {
    const auto* group = object.GetComponent<engine::CanvasGroup>();
    return group != nullptr && group->enabled() ? group->alpha : 1.0f;
}

// A control's label: its own text, else the first drawn below it that no inner control owns.
const engine::Text* LabelOf(const engine::GameObject& object, float alpha) {
    if (const engine::Text* own = DrawnText(object, alpha)) return own;
    for (const engine::GameObject* child : object.children()) {
        // A child with its own enabled control is skipped with its whole subtree, so an outer
        // control never borrows an inner one's label.
        if (!child->activeSelf() || ControlOn(*child) != nullptr) continue;
        if (const engine::Text* found = LabelOf(*child, alpha * OwnAlpha(*child))) return found;
    }
    return nullptr;
}

// Climbs the parents from the object, which counts as part of its own subtree; a null object gives
// false.
bool InSubtree(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object != nullptr; object = object->parent()) {
        if (object == root) return true;
    }
    return false;
}

// A control passes only if the topmost target at the point resolves to that very control, so no
// hit means false. Anything else passes unless a target outside its subtree is drawn after it: a
// caption over a panel that takes taps stays topmost, while one under a popup's tap target does
// not.
bool Topmost(const engine::Scene& scene, engine::GameObject& object, const engine::Selectable* control,
             engine::Vector2 centre) {
    engine::GameObject* hit = engine::TapDispatcher::TopmostTarget(scene, centre);
    if (control != nullptr) return hit != nullptr && engine::TapDispatcher::ControlFor(hit) == control;
    return hit == nullptr || InSubtree(hit, &object) || !engine::TapDispatcher::DrawnAfter(&object, hit);
}

// Only siblings sharing the name are counted, by sibling index: Row, Title, Row gives Row[0],
// Title, Row[1]. Inactive siblings count too, so hiding one does not renumber the others. A root
// keeps its bare name.
std::string Segment(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    if (parent == nullptr) return object.name();
    int before = 0;
    bool repeated = false;
    for (const engine::GameObject* sibling : parent->children()) {
        if (sibling == &object || sibling->name() != object.name()) continue;
        repeated = true;
        if (sibling->siblingIndex() < object.siblingIndex()) ++before;
    }
    return repeated ? object.name() + "[" + std::to_string(before) + "]" : object.name();
}

class Walk {
  public:
    Walk(const engine::Scene& scene, TextPainter& measure) : scene_(scene), measure_(measure) {}

    // An inactive object ends the walk for its whole subtree. A faded-out one is not added, and
    // its children inherit the zero alpha.
    void Visit(engine::GameObject& object, const std::string& parentPath, float alpha) {
        if (!object.activeSelf()) return;
        alpha *= OwnAlpha(object);
        const std::string path = parentPath.empty() ? Segment(object) : parentPath + "/" + Segment(object);
        if (alpha > 0) Add(object, path, alpha);
        for (engine::GameObject* child : object.children()) Visit(*child, path, alpha);
    }

    std::vector<UiElement> elements;

  private:
    void Add(engine::GameObject& object, const std::string& path, float alpha) {
        UiElement element;
        element.path = path;
        element.rect = object.transform().worldRect();
        // Inside a scroll view only the part in its rect shows; a row scrolled out of it shows nothing.
        if (const std::optional<engine::Rect> clip = engine::ScrollView::ClipRect(&object)) {
            // From here on the rect is the visible part, so the tap test below uses the centre of
            // what shows. A return here drops just this object; Visit still goes on to its
            // children.
            element.rect = engine::ScrollView::Intersection(element.rect, *clip);
            if (element.rect.width <= 0 || element.rect.height <= 0) return;
        }
        const engine::Selectable* control = ControlOn(object);
        const engine::Text* label = nullptr;
        // The first match decides the kind, so an object gives at most one element: a button with
        // an image is a button, and a text with an image is a text.
        if (control != nullptr) {
            element.kind = KindOf(*control);
            element.interactable = control->IsInteractable();
            label = LabelOf(object, alpha);
        } else if (const auto* scroll = object.GetComponent<engine::ScrollView>(); scroll && scroll->enabled()) {
            element.kind = "scroll";
            element.interactable = true;
        } else if ((label = DrawnText(object, alpha)) != nullptr) {
            element.kind = "text";
        } else if (const auto* image = object.GetComponent<engine::Image>();
                   image && image->enabled() && image->color.a * alpha > 0) {
            element.kind = "image";
        } else {
            return;
        }
        // The kind must be set before this call, because Measure reads it to decide whether fits
        // applies.
        if (label != nullptr) Measure(*label, alpha, element);
        element.topmost = Topmost(scene_, object, control, element.rect.center());
        elements.push_back(std::move(element));
    }

    void Measure(const engine::Text& label, float alpha, UiElement& element) {
        // The layout gets the label's full rect, not the clipped one, so scrolling a text half out
        // of view does not make it count as too long.
        const engine::Rect rect = label.transform().worldRect();
        // Flips from y up to y down: on a canvas 1280 high, a rect at y 100 and 50 high has its
        // top at 1280 - 100 - 50 = 1130.
        const SDL_FRect box{rect.x, static_cast<float>(SceneRenderer::kCanvasHeight) - rect.y - rect.height,
                            rect.width, rect.height};
        engine::Color colour = label.color;
        colour.a *= alpha;
        const TextLayout layout = LayOutText(label, colour, box, kScreenScale, measure_);
        element.text = layout.drawn();
        // A control's label is an element of its own, which tells whether it fits.
        element.fits = element.kind != "text" || layout.fits;
    }

    const engine::Scene& scene_;
    TextPainter& measure_;
};

// Rounds to hundredths in double: a float 0.1 widened as it is would print as 0.10000000149, while
// this gives 0.1.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}

}  // namespace

// ---- Collecting -------------------------------------------------------------------------------------------

UiDump::UiDump() : measure_(nullptr, TextPainter::FindFont()) {}

std::vector<UiElement> UiDump::Collect(const engine::Scene& scene) {
    Walk walk(scene, measure_);
    for (engine::GameObject* root : scene.roots()) walk.Visit(*root, "", 1);
    // The explicit move matters: a member of a local is not moved on return by itself, and the
    // list would be copied.
    return std::move(walk.elements);
}

// Must join segments just as Walk::Visit does, or paths looked up here would not match the
// collected ones.
std::string UiDump::PathOf(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    return parent == nullptr ? Segment(object) : PathOf(*parent) + "/" + Segment(object);
}

// ---- The JSON ---------------------------------------------------------------------------------------------

platform::Json UiDump::ToJson(const std::vector<UiElement>& elements, double seconds) {
    platform::Json out;
    out["canvas"] = {SceneRenderer::kCanvasWidth, SceneRenderer::kCanvasHeight};
    out["seconds"] = seconds;
    out["elements"] = platform::Json::array();
    for (const UiElement& e : elements) {
        out["elements"].push_back({{"path", e.path},
                                   {"kind", e.kind},
                                   {"rect", {Rounded(e.rect.x), Rounded(e.rect.y), Rounded(e.rect.width),
                                             Rounded(e.rect.height)}},
                                   {"text", e.text},
                                   {"interactable", e.interactable},
                                   {"topmost", e.topmost},
                                   {"fits", e.fits}});
    }
    return out;
}

bool UiDump::Write(const engine::Scene& scene, double seconds, const std::string& file) {
    const platform::Json dump = ToJson(Collect(scene), seconds);
    // The document with one element a line, so that dumps read and compare line by line.
    std::string text = "{\"canvas\":" + platform::DumpJson(dump["canvas"]) +
                       ",\"seconds\":" + platform::DumpJson(dump["seconds"]) + ",\"elements\":[";
    const platform::Json& elements = dump["elements"];
    // The separator goes before each element but the first, so the last has no trailing comma and
    // an empty list is still valid JSON.
    for (size_t i = 0; i < elements.size(); ++i) text += (i ? ",\n " : "\n ") + platform::DumpJson(elements[i]);
    text += "\n]}\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the stream state
    // tested next.
    out.close();
    if (!out) engine::Log::Error("ui dump: cannot write " + file);
    return static_cast<bool>(out);
}
