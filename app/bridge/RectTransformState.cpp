/*
 * Reads a rect transform's placement live from the engine and converts it to Qt points and sizes.
 * A transform that is gone reads as unscaled, at the origin, with centred anchors and pivot.
 */
#include "bridge/RectTransformState.h"

#include "bridge/Convert.h"

namespace tabiji::app {

QPointF RectTransformState::Position() const {
  auto* r = As<engine::RectTransform>();
  return r ? ToQPoint(r->LocalPosition()) : QPointF();
}

QPointF RectTransformState::Scale() const {
  auto* r = As<engine::RectTransform>();
  return r ? ToQPoint(r->LocalScale()) : QPointF(1, 1);
}

QSizeF RectTransformState::Size() const {
  auto* r = As<engine::RectTransform>();
  // The default QSizeF is Qt's invalid size, -1 by -1, not 0 by 0.
  return r ? ToQSize(r->Size()) : QSizeF();
}

QPointF RectTransformState::AnchorMin() const {
  auto* r = As<engine::RectTransform>();
  return r ? ToQPoint(r->AnchorMin()) : QPointF(0.5, 0.5);
}

QPointF RectTransformState::AnchorMax() const {
  auto* r = As<engine::RectTransform>();
  return r ? ToQPoint(r->AnchorMax()) : QPointF(0.5, 0.5);
}

QPointF RectTransformState::Pivot() const {
  auto* r = As<engine::RectTransform>();
  return r ? ToQPoint(r->Pivot()) : QPointF(0.5, 0.5);
}

}  // namespace tabiji::app
