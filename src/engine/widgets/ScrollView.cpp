/*
 * Scrolling by the player and by code both end in SetNormalizedPosition, which stays silent when
 * the constrained position equals the stored one.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Axis(float requested, float current) {
  return std::isnan(requested) ? current : std::clamp(requested, 0.0f, 1.0f);
}

}  // namespace

void ScrollView::SetContent(GameObject* content) {
  if (content_.Get() == content) return;
  content_ = Ref<GameObject>(content);
  MarkChanged();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!Assign(position_, Vec2{Axis(position.x, position_.x), Axis(position.y, position_.y)})) {
    return;
  }
  onValueChanged.Invoke(position_);
}

void ScrollView::Scroll(Vec2 position) {
  if (!IsActiveAndEnabled()) return;
  // A locked axis is handed its current value, so with only vertical enabled (0.7, 0.2) changes y
  // alone.
  SetNormalizedPosition(
      {horizontal_ ? position.x : position_.x, vertical_ ? position.y : position_.y});
}

}  // namespace engine
