#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

float Slider::Constrain(float value) const {
  float lo = std::min(minValue_, maxValue_);
  float hi = std::max(minValue_, maxValue_);
  if (wholeNumbers_) {
    // Rounding after clamping could leave a range with fractional bounds, so
    // clamp to the whole numbers inside it (when it holds any).
    float wholeLo = std::ceil(lo);
    float wholeHi = std::floor(hi);
    if (wholeLo <= wholeHi) return std::clamp(std::round(value), wholeLo, wholeHi);
  }
  return std::clamp(value, lo, hi);
}

void Slider::Set(float value, bool sendCallback) {
  if (std::isnan(value)) return;
  if (!Assign(value_, Constrain(value))) return;
  if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  float range = maxValue_ - minValue_;
  if (range == 0.0f) return 0.0f;
  return std::clamp((value_ - minValue_) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  if (std::isnan(fraction)) return;
  SetValue(Lerp(minValue_, maxValue_, std::clamp(fraction, 0.0f, 1.0f)));
}

void Slider::SetMinValue(float minValue) {
  if (std::isnan(minValue) || !Assign(minValue_, minValue)) return;
  SetValue(value_);
}

void Slider::SetMaxValue(float maxValue) {
  if (std::isnan(maxValue) || !Assign(maxValue_, maxValue)) return;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  if (!Assign(wholeNumbers_, wholeNumbers)) return;
  SetValue(value_);
}

bool Slider::Drag(float value) {
  if (!AcceptsInput()) return false;
  float before = value_;
  auto alive = AliveFlag();
  SetValue(value);
  return *alive && value_ != before;
}

void Slider::Release() {
  // Nobody can let go of a slider that is not on screen.
  if (!IsActiveAndEnabled()) return;
  auto alive = AliveFlag();
  PointerUp();  // nothing when the front end reported no press
  if (*alive) onReleased.Invoke(value_);
}

}  // namespace engine
