/*
 * Holds a slider's value within its range. Every write to the value goes through Constrain, so the
 * notifying and silent setters keep the same limits; range changes, normalized values and taps all
 * end in SetValue, and listeners are told there.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/rect_transform.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    if (minValue > maxValue) std::swap(minValue, maxValue);
    minValue_ = minValue;
    maxValue_ = maxValue;
    // The new bounds must be stored first, since this constrains against them; with value 5, a
    // range of 0..1 gives 1 and notifies.
    SetValue(value_);
}

float Slider::Constrain(float value) const {
    // NaN would pass through clamp unchanged, because its comparisons are all false.
    if (!std::isfinite(value)) value = minValue_;
    value = std::clamp(value, minValue_, maxValue_);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float constrained = Constrain(value);
    if (constrained == value_) return;
    // Stored before the event, so a listener calling value() reads the new one.
    value_ = constrained;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
}

float Slider::normalizedValue() const {
    float span = maxValue_ - minValue_;
    return span > 0 ? (value_ - minValue_) / span : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::OnTap(Vector2 position) {
    Rect r = transform().worldRect();
    // A tap at x 150 on a rect from 100, 200 wide, gives 0.25; the width check avoids dividing by
    // zero.
    if (r.width > 0) SetNormalizedValue((position.x - r.x) / r.width);
}

}  // namespace engine
