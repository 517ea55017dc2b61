#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A shake of a Vec3 value (a scale, a position) around the value it finds when it
// starts. The path is drawn once, at creation, from the shared random generator so
// a test can script it: vibrato × duration waypoints (at least two) in the plane of
// the screen (x, y; z is left alone), each turned from the opposite of the last one
// by up to ±randomness degrees, the first in any direction. Their distance is
// `strength`, falling off linearly towards the end with fade-out. The last waypoint
// is the start itself, so every shake ends exactly where it began. The shake's own
// ease defaults to Linear; each leg between waypoints eases out.
class ShakeTweener final : public TweenCore {
 public:
  ShakeTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float seconds,
               float strength, int32_t vibrato, float randomness, bool fadeOut);

  const std::vector<Vec3>& Waypoints() const { return waypoints_; }

 protected:
  void Startup() override;
  void Render(double fraction, int32_t cycle, bool cycleChanged) override;

 private:
  std::function<Vec3()> getter_;
  std::function<void(Vec3)> setter_;
  std::vector<Vec3> waypoints_;  // offsets from the start
  Vec3 start_{};
};

}  // namespace engine
