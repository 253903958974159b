#pragma once
// A value between a minimum and a maximum (settings volumes, progress bars); a tap sets the value at the
// tapped point along the slider's width.

#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable {
  public:
    Event<float> onValueChanged;
    bool wholeNumbers = false;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Sets the range (swapped when given the wrong way round) and clamps the value into it.
    void SetRange(float minValue, float maxValue);
    float value() const { return value_; }
    // Clamps (and rounds when wholeNumbers); listeners hear it only when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as 0..1 of the range (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

  protected:
    void OnTap(Vector2 position) override;

  private:
    float Constrain(float value) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};

}  // namespace engine
