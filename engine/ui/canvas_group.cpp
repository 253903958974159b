/*
 * Combines the canvas groups from an object up to its root; disabled groups are skipped.
 */
#include "engine/ui/canvas_group.h"

#include "engine/game_object.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

// Nested groups multiply: 0.5 inside 0.5 gives 0.25. With no enabled group the result is 1.
float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1;
    for (const GameObject* o = object; o; o = o->parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group && group->enabled()) alpha *= group->alpha;
    }
    return alpha;
}

}  // namespace engine
