#pragma once

namespace engine {

// The shape of a tween's progress over its duration. OutQuad (quick start, gentle
// stop) is the default of every tween; sequences run their own timeline Linear.
enum class Ease {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  InCubic = 7,
  OutCubic = 8,
  InOutCubic = 9,
  InQuart = 10,
  OutQuart = 11,
  InOutQuart = 12,
  InQuint = 13,
  OutQuint = 14,
  InOutQuint = 15,
  InExpo = 16,
  OutExpo = 17,
  InOutExpo = 18,
  InCirc = 19,
  OutCirc = 20,
  InOutCirc = 21,
  InElastic = 22,
  OutElastic = 23,
  InOutElastic = 24,
  InBack = 25,
  OutBack = 26,
  InOutBack = 27,
  InBounce = 28,
  OutBounce = 29,
  InOutBounce = 30,
};

// Maps linear progress (0..1) to eased progress. Every curve gives exactly 0 at 0
// and exactly 1 at 1 (Back and Elastic overshoot in between), so a finished tween
// lands on its end value; progress outside 0..1 (or NaN) is clamped first.
class Easing {
 public:
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
