#pragma once
// Base of the drawn UI parts (Image, Text): whether taps on the rect are caught. Only a raycast target
// is in the scene's list of tap targets; turning it off takes it out, turning it on puts it back in
// its place in drawing order.

#include "engine/component.h"

namespace engine {

class Graphic : public Component {
  public:
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) {
        if (on == raycastTarget_) return;
        raycastTarget_ = on;
        TapStateChanged();
    }

    bool CatchesTaps() const override { return raycastTarget_; }

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

  private:
    bool raycastTarget_;
};

}  // namespace engine
