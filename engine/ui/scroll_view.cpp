/*
 * Places scrolled content from a normalised position and turns wheel and pointer input into
 * changes of it. Each movement goes through MoveBy and SetNormalizedPosition to Apply, which alone
 * writes the content's place. A press is followed from Update by FollowPointer, which settles
 * whether it is a tap, a hold or a drag. HoldPress has to run before the Update that sees the same
 * press, so that its point is the one kept.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/tap_dispatcher.h"

namespace engine {
namespace {

constexpr Vector2 kTopLeft{0, 1};

// Non-finite input becomes 0, which std::clamp alone would not do for NaN.
float Unit(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void ScrollView::SetNormalizedPosition(Vector2 position) {
    normalizedPosition_ = {Unit(position.x), Unit(position.y)};
    Apply();
}

Vector2 ScrollView::contentSize() const {
    return content ? content->transform().size() : Vector2{};
}

void ScrollView::SetContentSize(Vector2 size) {
    if (content == nullptr) return;
    content->transform().SetSize(size);
    Apply();
}

Rect ScrollView::Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Rects apart would give a negative size; 0 keeps the result an empty rect.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

std::optional<Rect> ScrollView::ClipRect(const GameObject* object) {
    std::optional<Rect> clip;
    // Starts at the parent, so a view is clipped by the views around it but not by its own rect.
    for (const GameObject* o = object->parent(); o; o = o->parent()) {
        const auto* view = o->GetComponent<ScrollView>();
        if (view == nullptr || !view->enabled()) continue;
        const Rect rect = o->transform().worldRect();
        clip = clip ? Intersection(*clip, rect) : rect;
    }
    return clip;
}

ScrollView* ScrollView::Enclosing(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent()) {
        auto* view = o->GetComponent<ScrollView>();
        if (view && view->enabled()) return view;
    }
    return nullptr;
}

void ScrollView::HoldPress(Vector2 point) {
    pressWaiting_ = true;
    pressedAt_ = point;
}

Vector2 ScrollView::Travel() const {
    const Vector2 view = transform().size();
    const Vector2 rows = contentSize();
    return {std::max(0.0f, rows.x - view.x), std::max(0.0f, rows.y - view.y)};
}

// Content 300 high in a view 100 high can travel 200: y = 1 puts it at 0, and y = 0.25 moves it up
// by 150. This runs on each Update, so values are written only when they differ.
void ScrollView::Apply() {
    if (content == nullptr) return;
    RectTransform& place = content->transform();
    if (place.anchor() != kTopLeft) place.SetAnchor(kTopLeft);
    if (place.pivot() != kTopLeft) place.SetPivot(kTopLeft);
    const Vector2 travel = Travel();
    const Vector2 at{-travel.x * normalizedPosition_.x, travel.y * (1 - normalizedPosition_.y)};
    if (place.anchoredPosition() != at) place.SetAnchoredPosition(at);
}

// With a travel of 200, moving up by 50 lowers y by 0.25. An axis whose content fits has travel 0
// and is skipped, which also avoids dividing by it.
void ScrollView::MoveBy(Vector2 delta) {
    const Vector2 travel = Travel();
    Vector2 next = normalizedPosition_;
    // Content moving up shows later rows (y towards 0); moving left shows later columns (x towards 1).
    if (vertical && travel.y > 0) next.y -= delta.y / travel.y;
    if (horizontal && travel.x > 0) next.x -= delta.x / travel.x;
    SetNormalizedPosition(next);
}

bool ScrollView::PointerOnView(Vector2 point) const {
    Rect rect = transform().worldRect();
    if (const std::optional<Rect> outer = ClipRect(gameObject())) rect = Intersection(rect, *outer);
    if (!rect.Contains(point)) return false;
    const GameObject* hit = TapDispatcher::TopmostTarget(*scene(), point);
    // The nearest view must be this one, so with nested views only the inner one answers over its
    // own content.
    return hit != nullptr && Enclosing(hit) == this;
}

void ScrollView::Update() {
    if (const float notches = Input::wheelDelta(); notches != 0 && PointerOnView(Input::pointerPosition())) {
        const float step = notches * kWheelStep;
        // A positive notch moves the content down, towards the first rows, or right, towards the
        // first columns, when the view is not vertical.
        MoveBy(vertical ? Vector2{0, -step} : Vector2{step, 0});
    }
    // The pointer must still be held, so a press already released within this frame starts no
    // drag.
    if (Input::GetPointerDown() && Input::GetPointer() && PointerOnView(Input::pointerPosition())) {
        dragging_ = true;
        dragged_ = false;
        heldSeconds_ = 0;
        lastPointer_ = Input::pointerPosition();
        // A waiting press already has its point from HoldPress, which is where the tap must go.
        if (!pressWaiting_) pressedAt_ = lastPointer_;
    }
    if (dragging_) FollowPointer();
    // The content follows its size, however it was set.
    Apply();
}

void ScrollView::FollowPointer() {
    const Vector2 pointer = Input::pointerPosition();
    if (!Input::GetPointer()) {
        dragging_ = false;
        // The flag is cleared before the tap goes out, so whatever the control runs finds no press
        // still waiting.
        if (std::exchange(pressWaiting_, false)) TapDispatcher::TapControlAt(*scene(), pressedAt_);
        return;
    }
    if (!dragged_ && (pointer - pressedAt_).magnitude() > kDragThreshold) {
        dragged_ = true;
        pressWaiting_ = false;
        // Measuring from the press point makes the first move include the distance used up by the
        // threshold, so the content catches up with the pointer.
        lastPointer_ = pressedAt_;
    }
    if (dragged_) {
        MoveBy(pointer - lastPointer_);
        lastPointer_ = pointer;
        return;
    }
    // Unscaled time lets a hold reach its control even while timeScale is 0.
    heldSeconds_ += Time::unscaledDeltaTime();
    if (pressWaiting_ && heldSeconds_ >= kPressSeconds) {
        // Only the wait ends here; dragging_ stays set, so moving past the threshold later still
        // scrolls.
        pressWaiting_ = false;
        TapDispatcher::TapControlAt(*scene(), pressedAt_);
    }
}

void ScrollView::OnEnable() {
    scene()->tapTargets().MarkAllMoved();
}

// Drops a waiting press without delivering it, so a view that is hidden and shown again does not
// resume an old drag or tap.
void ScrollView::OnDisable() {
    dragging_ = false;
    pressWaiting_ = false;
    scene()->tapTargets().MarkAllMoved();
}

}  // namespace engine
