#pragma once

#include "engine/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

// A value between a minimum and a maximum (0..1 by default). The value always
// lies within the range (either order of the bounds is accepted) and, with whole
// numbers on, is the nearest whole number within it (halves away from zero). Every
// change raises onValueChanged(value), also one forced by new bounds; letting go
// of the handle raises onReleased(value).
class Slider : public Selectable {
 public:
  Event<float> onValueChanged;
  Event<float> onReleased;

  float Value() const { return value_; }
  // Clamped (and rounded) as above; NaN is ignored.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as a fraction of the range, 0..1 (0 for an empty range).
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  float MinValue() const { return minValue_; }
  void SetMinValue(float minValue);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool wholeNumbers);

  // The player drags the handle to `value`: taken only while the slider takes
  // input; true when the value changed.
  bool Drag(float value);
  // The player lets go (while the slider is active and enabled): onPointerUp if
  // a press was reported, then onReleased with the value.
  void Release();

 private:
  float Constrain(float value) const;
  void Set(float value, bool sendCallback);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
};

}  // namespace engine
