#pragma once
// Routes this frame's tap to the UI: the topmost active raycast target under the pointer (an enabled
// Image or Text with raycastTarget, or an enabled control) consumes it, and the nearest control on it or
// above it in the hierarchy gets the tap. "Topmost" is the last hit in hierarchy order, the order things
// are drawn; hits compare the pointer with world rects in the scene's one coordinate space.
//
// A target inside a scroll view is hit only within the view's rect. A press under a held pointer on a
// control inside a scroll view goes to the view, which tells a tap from a drag (see ScrollView).
//
// Only the scene's list of tap targets is looked at (TapTargetList, kept in drawing order with the
// targets' rects), from the top down to the first hit.

#include "engine/math.h"

namespace engine {

class GameObject;
class Scene;
class Selectable;

class TapDispatcher {
  public:
    // Input phase: does nothing unless the pointer went down this frame.
    static void Dispatch(Scene& scene);
    // The topmost raycast target under the point, or nullptr.
    static GameObject* TopmostTarget(const Scene& scene, Vector2 point);
    // The control a tap on this target goes to: the nearest enabled one on it or above it, or nullptr.
    static Selectable* ControlFor(GameObject* hit);
    // Taps the control of the topmost target under the point, at once.
    static void TapControlAt(const Scene& scene, Vector2 point);
    // Whether b is drawn after (on top of) a: b is below a in the hierarchy, or a later sibling's
    // subtree holds it.
    static bool DrawnAfter(const GameObject* a, const GameObject* b);
};

}  // namespace engine
