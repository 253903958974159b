#pragma once
// Fades and locks a UI subtree: alpha multiplies the subtree's colours, and while not interactable no
// button, toggle or slider below it answers taps (they still catch them).

#include "engine/component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;

    // False when an enabled group on this object or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject* object);
    // Product of the alphas of the enabled groups on this object and its ancestors.
    static float EffectiveAlpha(const GameObject* object);
};

}  // namespace engine
