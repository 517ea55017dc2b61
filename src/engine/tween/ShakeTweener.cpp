/*
 * Draws a random zigzag of offsets at construction and plays it back around the value read at the
 * start. The constructor fills waypoints_, Startup reads start_, and Render picks the leg for the
 * current progress and writes start_ plus the offset. Render draws no random numbers, so repeated
 * rounds trace the same path.
 */
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Random.h"

namespace engine {

ShakeTweener::ShakeTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                           float seconds, float strength, int32_t vibrato, float randomness,
                           bool fadeOut)
    : getter_(std::move(getter)), setter_(std::move(setter)) {
  duration = seconds;
  ease = Ease::Linear;
  // Vibrato 10 over 0.5 seconds gives 5 waypoints.
  float count = static_cast<float>(std::max(vibrato, 0)) * std::max(seconds, 0.0f);
  // Bounded so that a silly vibrato cannot eat memory: a few thousand legs are
  // already far more than any screen shows.
  int32_t points = static_cast<int32_t>(std::min(count, 4096.0f));
  points = std::max(points, 2);
  randomness = std::clamp(std::isnan(randomness) ? 0.0f : randomness, 0.0f, 180.0f);
  waypoints_.reserve(static_cast<size_t>(points));
  float angle = 0.0f;
  for (int32_t i = 0; i < points - 1; ++i) {
    angle = i == 0 ? Random::Range(0.0f, 360.0f)
                   : angle + 180.0f + Random::Range(-randomness, randomness);
    // With 5 waypoints and fade-out, the reaches are 4/4, 3/4, 2/4 and 1/4 of strength before the
    // closing zero.
    float reach =
        fadeOut ? strength * static_cast<float>(points - 1 - i) / static_cast<float>(points - 1)
                : strength;
    float radians = angle * std::numbers::pi_v<float> / 180.0f;
    waypoints_.push_back({std::cos(radians) * reach, std::sin(radians) * reach, 0.0f});
  }
  waypoints_.push_back({});
}

void ShakeTweener::Startup() {
  start_ = getter_ ? getter_() : Vec3{};
}

void ShakeTweener::Render(double fraction, int32_t, bool) {
  if (!setter_) return;
  float eased = Easing::Evaluate(ease, static_cast<float>(fraction));
  // Writes start_ itself, so the leg arithmetic leaves no rounding error behind.
  if (eased >= 1.0f) {
    setter_(start_);
    return;
  }
  float legs = eased * static_cast<float>(waypoints_.size());
  // With 5 waypoints, eased 0.5 gives legs 2.5: leg 2, from waypoint 1 to waypoint 2, with 0.5
  // going into OutQuad. A negative eased value stays on leg 0.
  size_t leg = std::min(static_cast<size_t>(std::max(legs, 0.0f)), waypoints_.size() - 1);
  Vec3 from = leg == 0 ? Vec3{} : waypoints_[leg - 1];
  float t = Easing::Evaluate(Ease::OutQuad, legs - static_cast<float>(leg));
  Vec3 offset = Lerp(from, waypoints_[leg], t);
  setter_({start_.x + offset.x, start_.y + offset.y, start_.z});
}

}  // namespace engine
