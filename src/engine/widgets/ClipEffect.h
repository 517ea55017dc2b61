#pragma once

#include <algorithm>

#include "engine/widgets/Widget.h"

namespace engine {

// A clipping effect on the image of its object: the share of the picture cut
// away from the bottom and from the left (each 0..1, nothing cut by default).
class ClipEffect : public Widget {
 public:
  float BottomClip() const { return bottom_; }
  float LeftClip() const { return left_; }
  void SetBottomClip(float amount) { Assign(bottom_, std::clamp(amount, 0.0f, 1.0f)); }
  void SetLeftClip(float amount) { Assign(left_, std::clamp(amount, 0.0f, 1.0f)); }

 private:
  float bottom_ = 0.0f;
  float left_ = 0.0f;
};

}  // namespace engine
