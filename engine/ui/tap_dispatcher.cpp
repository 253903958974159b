/*
 * Finds the object under a press and passes the press to a control. The scene's target list picks
 * the object, then a walk up the parents picks the nearest enabled Selectable, which is tapped at
 * once or has its press held by a scroll view. DrawnAfter supplies the hierarchy order that the
 * target list sorts by.
 */
#include "engine/ui/tap_dispatcher.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

int Depth(const GameObject* object) {
    int depth = 0;
    for (const GameObject* o = object->parent(); o; o = o->parent()) ++depth;
    return depth;
}

const GameObject* AncestorAt(const GameObject* object, int steps) {
    for (; steps > 0; --steps) object = object->parent();
    return object;
}

}  // namespace

Selectable* TapDispatcher::ControlFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* control = dynamic_cast<Selectable*>(c.get());
            if (control && control->enabled()) return control;
        }
    }
    return nullptr;
}

bool TapDispatcher::DrawnAfter(const GameObject* a, const GameObject* b) {
    // An object is not after itself, which sorting needs from a strict order.
    if (a == b) return false;
    const int depthA = Depth(a);
    const int depthB = Depth(b);
    // Bring both to the same depth; an ancestor is drawn before everything below it.
    const GameObject* upA = AncestorAt(a, std::max(0, depthA - depthB));
    const GameObject* upB = AncestorAt(b, std::max(0, depthB - depthA));
    // One object is an ancestor of the other here, so the deeper one is drawn later.
    if (upA == upB) return depthB > depthA;
    // Climbs in step until both are children of one parent. Two separate roots also stop here,
    // since both parents are null, and their sibling indexes decide.
    while (upA->parent() != upB->parent()) {
        upA = upA->parent();
        upB = upB->parent();
    }
    return upB->siblingIndex() > upA->siblingIndex();
}

GameObject* TapDispatcher::TopmostTarget(const Scene& scene, Vector2 point) {
    return scene.tapTargets().TopmostAt(point);
}

void TapDispatcher::TapControlAt(const Scene& scene, Vector2 point) {
    GameObject* hit = TopmostTarget(scene, point);
    if (Selectable* control = hit ? ControlFor(hit) : nullptr) control->Tap(point);
}

void TapDispatcher::Dispatch(Scene& scene) {
    if (!Input::GetPointerDown()) return;
    Vector2 point = Input::pointerPosition();
    GameObject* hit = TopmostTarget(scene, point);
    if (!hit) return;
    // Set before looking for a control, so a target without one still marks the pointer as over
    // the UI.
    Input::SetPointerOverUI(true);
    Selectable* control = ControlFor(hit);
    if (control == nullptr) return;
    // A press that is already up again in the same frame skips the view and taps directly.
    ScrollView* view = Input::GetPointer() ? ScrollView::Enclosing(control->gameObject()) : nullptr;
    if (view) {
        view->HoldPress(point);
    } else {
        control->Tap(point);
    }
}

}  // namespace engine
