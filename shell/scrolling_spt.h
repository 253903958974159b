#pragma once
// Decoration: scrolls the object's texture vertically without end (a moving background strip),
// wrapping every 1 / scrollSpeed seconds, and puts the texture back where it was when disabled.

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class SpriteRenderer;
}

class ScrollingSpt : public engine::Component {
  public:
    float scrollSpeed = 0;  // texture heights per second, set by the object's maker
    engine::Vector2 savedOffset{};
    engine::SpriteRenderer* render = nullptr;

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
};
