#pragma once

#include "engine/Math.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Where a widget object sits in its parent: a local position, a local scale
// (one by default), a size, and the anchors and pivot the front end lays it out
// by (centred by default). The core's notion of a world position composes local
// positions and scales up the chain of parents that carry a RectTransform;
// automatic layouts and anchoring are the front end's and are not reflected.
class RectTransform : public Widget {
 public:
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { Assign(localPosition_, position); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { Assign(localScale_, scale); }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { Assign(size_, size); }

  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor) { Assign(anchorMin_, anchor); }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor) { Assign(anchorMax_, anchor); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { Assign(pivot_, pivot); }

  // The position in scene space (see above).
  Vec3 Position() const;
  // Moves the object so that Position() becomes `position`; an axis on which a
  // parent's scale is zero keeps its local coordinate.
  void SetPosition(Vec3 position);
  // The product of the local scales from the top down to this object.
  Vec3 LossyScale() const;

 private:
  Vec3 localPosition_{};
  Vec3 localScale_ = Vec3::One();
  Vec2 size_{100.0f, 100.0f};  // a new widget's size until the scene sets one
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
