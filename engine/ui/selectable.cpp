/*
 * Gates taps: OnTap runs only if the control and the canvas groups above it allow it.
 */
#include "engine/ui/selectable.h"

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Tap(Vector2 position) {
    if (IsInteractable()) OnTap(position);
}

}  // namespace engine
