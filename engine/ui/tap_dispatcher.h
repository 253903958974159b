#pragma once
// Routes this frame's tap to the UI: the topmost active raycast target under the pointer (an enabled
// Image or Text with raycastTarget, or an enabled control) consumes it, and the nearest control on it or
// above it in the hierarchy gets the tap. "Topmost" is the last hit in hierarchy order, the order things
// are drawn; hits compare the pointer with world rects in the scene's one coordinate space.

#include "engine/math.h"

namespace engine {

class GameObject;
class Scene;

class TapDispatcher {
  public:
    // Input phase: does nothing unless the pointer went down this frame.
    static void Dispatch(Scene& scene);
    // The topmost raycast target under the point, or nullptr.
    static GameObject* TopmostTarget(const Scene& scene, Vector2 point);
};

}  // namespace engine
