#pragma once
// A push button: taps on it (or on a raycast target below it with no control of its own) run onClick.

#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    Event<> onClick;

    // Clicks as a tap would (tests and keyboard shortcuts); nothing when not interactable.
    void Click() { Tap({}); }

  protected:
    void OnTap(Vector2) override { onClick.Invoke(); }
};

}  // namespace engine
