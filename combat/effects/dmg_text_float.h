#pragma once
// Floats a damage-number view up from its hit and fades it out while its animator plays the number,
// without making anything per hit.

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/canvas_group.h"

class DmgTextFloat : public engine::Component {
  public:
    engine::Animator* anim = nullptr;
    engine::CanvasGroup* group = nullptr;
    // How far the view floats up over one play.
    float rise = 0;

    // The play state was entered: the float starts again from where the view is now.
    void Begin();

  protected:
    void LateUpdate() override;

  private:
    // In the parent's space: the float moves the local position only.
    engine::Vector3 start_;
    engine::Vector3 riseLocal_;
    bool floating_ = false;
};
