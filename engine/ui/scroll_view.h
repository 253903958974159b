#pragma once
// A scrolled list: a content object moved inside the view. The normalised position is 0..1 on each axis
// (y 1 is the top, where a new list starts).

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class ScrollView : public Component {
  public:
    // The object holding the rows; its size is the content size.
    GameObject* content = nullptr;

    Vector2 normalizedPosition() const { return normalizedPosition_; }
    // Clamped to 0..1.
    void SetNormalizedPosition(Vector2 position);
    float verticalNormalizedPosition() const { return normalizedPosition_.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition_.x, y}); }
    // The content object's size (zero without one).
    Vector2 contentSize() const;
    void SetContentSize(Vector2 size);

  private:
    Vector2 normalizedPosition_{0, 1};
};

}  // namespace engine
