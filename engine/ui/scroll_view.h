#pragma once
// A scrolled list: a content object moved inside the view's rect, which clips it (nothing of the
// content draws or catches taps outside the view). The normalised position is 0..1 on each axis (y 1
// is the top, where a new list starts; x 0 the left). A held pointer drags the content along the
// scrolling axes and the wheel turns it, when the pointer is on the view and nothing drawn over it.
//
// The view owns the content's place: the content hangs from the view's top left corner (its anchor
// and pivot), so rows laid out from the content's top stay put when the content grows.
//
// A press under a held pointer on a control inside the content waits: released before the pointer
// moves by kDragThreshold it is a tap, moving further makes it a drag (the control never hears it),
// and held still for kPressSeconds it reaches the control with the pointer still down (hold-to-repeat
// buttons go on repeating). A tap without a held pointer (scripts, tests) reaches the control at once.

#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class ScrollView : public Component {
  public:
    static constexpr float kDragThreshold = 12;
    static constexpr float kPressSeconds = 0.3f;
    static constexpr float kWheelStep = 80;  // canvas units per wheel notch

    // The object holding the rows; its size is the content size.
    GameObject* content = nullptr;
    bool horizontal = false;
    bool vertical = true;

    Vector2 normalizedPosition() const { return normalizedPosition_; }
    // Clamped to 0..1.
    void SetNormalizedPosition(Vector2 position);
    float verticalNormalizedPosition() const { return normalizedPosition_.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition_.x, y}); }
    // The content object's size (zero without one).
    Vector2 contentSize() const;
    void SetContentSize(Vector2 size);

    // The overlap of two rects; zero width or height when they do not meet.
    static Rect Intersection(const Rect& a, const Rect& b);
    // The world rect that the scroll views above `object` leave visible; none when no view encloses it.
    static std::optional<Rect> ClipRect(const GameObject* object);
    // The nearest enabled scroll view on `object` or above it, or null.
    static ScrollView* Enclosing(const GameObject* object);
    // Input phase: a press under a held pointer on a control inside this view waits for the view to
    // tell a tap from a drag; a tap then goes to the control under the point.
    void HoldPress(Vector2 point);

  protected:
    void Update() override;
    // A view shown or hidden changes what the targets below it leave to taps.
    void OnEnable() override;
    void OnDisable() override;

  private:
    // How far the content can move on each axis (zero where it fits).
    Vector2 Travel() const;
    // Places the content for the normalised position.
    void Apply();
    // Moves the content by a distance in canvas units.
    void MoveBy(Vector2 delta);
    // The pointer is on the view and on nothing drawn over it.
    bool PointerOnView(Vector2 point) const;
    void FollowPointer();

    Vector2 normalizedPosition_{0, 1};
    bool dragging_ = false;
    bool dragged_ = false;  // moved past the threshold since the press
    Vector2 pressedAt_{};
    Vector2 lastPointer_{};
    float heldSeconds_ = 0;
    bool pressWaiting_ = false;  // a control inside waits for the press
};

}  // namespace engine
