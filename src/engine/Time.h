#pragma once

#include <cstdint>

namespace engine {

// The scene's clock for one frame. Game time is the real frame time scaled by
// `timeScale` (0 stops battles, 3 speeds them up); waits, tweens and timers run on
// it. Read through Scene::GetTime(); only the scene writes it.
struct Time {
  float deltaTime = 0.0f;          // scaled seconds of this frame
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  double time = 0.0;               // scaled seconds since the scene began
  double unscaledTime = 0.0;       // real seconds since the scene began
  float timeScale = 1.0f;
  int64_t frameCount = 0;
  int32_t targetFrameRate = 60;
  // A frame longer than this (a stall, the app suspended) counts as this long, so
  // one hitch cannot jump every timer at once.
  float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine
