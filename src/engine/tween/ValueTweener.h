#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A tween of one value, read through a getter when it starts and written through a
// setter on every step, from the value it found to `endValue` (or to the found
// value plus `endValue` in relative mode). Made for float, int32_t, Vec3 and Color.
// Whole numbers are rounded to the nearest (halves away from zero) rather than
// truncated, so a count runs evenly both ways, and saturate at the int32 range
// instead of overflowing when a curve overshoots.
template <class T>
class ValueTweener final : public TweenCore {
 public:
  ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, float seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue) {
    duration = seconds;
  }

 protected:
  void Startup() override {
    start_ = getter_ ? getter_() : T{};
    end_ = relative ? Add(start_, endValue_) : endValue_;
  }

  void Render(double fraction, int32_t, bool) override {
    if (setter_) setter_(Mix(start_, end_, Easing::Evaluate(ease, static_cast<float>(fraction))));
  }

 private:
  static float Add(float a, float b) { return a + b; }
  static Vec3 Add(const Vec3& a, const Vec3& b) { return a + b; }
  static Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
  }
  static int32_t Add(int32_t a, int32_t b) { return Saturate(static_cast<double>(a) + b); }

  static float Mix(float a, float b, float t) { return Lerp(a, b, t); }
  static Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return Lerp(a, b, t); }
  static Color Mix(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }
  static int32_t Mix(int32_t a, int32_t b, float t) {
    if (t >= 1.0f) return b;  // exact at the end whatever the rounding
    double value = static_cast<double>(a) + (static_cast<double>(b) - a) * t;
    return Saturate(std::round(value));
  }

  static int32_t Saturate(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(
        std::clamp(value, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max())));
  }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endValue_;
  T start_{};
  T end_{};
};

}  // namespace engine
