#pragma once
// An on/off switch: a tap flips it; onValueChanged hears every change.

#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
  public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; listeners hear it only when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  protected:
    void OnTap(Vector2) override { SetIsOn(!isOn_); }

  private:
    bool isOn_ = false;
};

}  // namespace engine
