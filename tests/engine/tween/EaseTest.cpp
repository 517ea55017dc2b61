/*
 * Checks easing curves as plain functions of progress: exact values at both ends for each one,
 * then sample points and the overshoot of OutBack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// The loop casts 0 up to this number, so InOutBounce has to stay the last enumerator, or a curve
// added after it goes untested.
constexpr int LAST_EASE = static_cast<int>(Ease::InOutBounce);

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i <= LAST_EASE; ++i) {
    Ease ease = static_cast<Ease>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
    // Progress outside 0..1 is clamped, NaN counts as not started.
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

TEST(EaseTest, CurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The expected values follow from the formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and
  // InOutQuad at 0.25 is 2 * 0.25^2 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
  // Back overshoots its end before settling on it.
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

}  // namespace
}  // namespace engine
