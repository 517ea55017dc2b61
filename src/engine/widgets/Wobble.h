#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// A wobble effect on a picture: the front end sways the object's image at
// `speed` (cycles of its sway per frame-second; 0 holds it still). It changes
// no layout; it is look only, with a speed the game may pick.
class Wobble : public Widget {
 public:
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { Assign(speed_, speed); }

 private:
  float speed_ = 0.0f;
};

}  // namespace engine
