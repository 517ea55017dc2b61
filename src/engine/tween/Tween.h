#pragma once

#include "engine/tween/TweenSettings.h"

namespace engine {

// A handle to one tween (a value, a fade, a move, a shake).
class Tween : public TweenSettings<Tween> {
 public:
  using TweenSettings<Tween>::TweenSettings;
};

}  // namespace engine
