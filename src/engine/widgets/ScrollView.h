#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A scrolling viewport over one content object (a child that holds the list).
// The scroll position is normalized per axis, 0..1: horizontally 0 is the left
// end, vertically 0 is the bottom, so (x, 0) shows the newest line of a log that
// grows downwards. Only the enabled axes scroll for the player; code may set
// either. Every change of the position raises onValueChanged(position).
class ScrollView : public Widget {
 public:
  Event<Vec2> onValueChanged;

  // The content object, or nullptr when none is set or it was destroyed.
  GameObject* Content() const { return content_.Get(); }
  void SetContent(GameObject* content);

  Vec2 NormalizedPosition() const { return position_; }
  // Each axis clamped to 0..1; NaN leaves that axis unchanged.
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() const { return position_.x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
  float VerticalNormalizedPosition() const { return position_.y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }

  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { Assign(horizontal_, horizontal); }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { Assign(vertical_, vertical); }

  // The player scrolls to `position`: only the enabled axes move, and only
  // while the view is active and enabled.
  void Scroll(Vec2 position);

 private:
  Ref<GameObject> content_;
  // Top of the content, as a list opens.
  Vec2 position_{0.0f, 1.0f};
  bool horizontal_ = false;
  bool vertical_ = true;
};

}  // namespace engine
