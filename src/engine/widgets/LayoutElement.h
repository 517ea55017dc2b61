#pragma once

#include "engine/Math.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Per-child layout wishes: leave this child out of its parent's automatic layout
// (it keeps its own position), or ask for a preferred size (a negative axis
// means no preference).
class LayoutElement : public Widget {
 public:
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { Assign(ignoreLayout_, ignore); }
  Vec2 PreferredSize() const { return preferredSize_; }
  void SetPreferredSize(Vec2 size) { Assign(preferredSize_, size); }

 private:
  bool ignoreLayout_ = false;
  Vec2 preferredSize_{-1.0f, -1.0f};
};

}  // namespace engine
