#pragma once
// The full-screen cover of the dungeon transitions: its picture fades with the dissolve's factor, so the
// cover is opaque at 0 and gone at 1 on renderers that draw no dissolve of their own.

#include "engine/component.h"
#include "engine/ui/dissolve_effect.h"
#include "engine/ui/image.h"

class DissolveCover : public engine::Component {
  public:
    engine::Image* picture = nullptr;
    engine::DissolveEffect* dissolve = nullptr;

  protected:
    void LateUpdate() override;
};
