#pragma once
// Base of the tappable UI controls: an interactable flag, and the tap the scene's input phase delivers.

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Selectable : public Component {
  public:
    bool interactable = true;

    // A control catches taps whether or not it is interactable.
    bool CatchesTaps() const override { return true; }

    // Interactable, enabled, active and not locked by a canvas group.
    bool IsInteractable() const;
    // A tap the UI routed to this control; does nothing unless IsInteractable().
    void Tap(Vector2 position);

  protected:
    virtual void OnTap(Vector2 position) = 0;
};

}  // namespace engine
