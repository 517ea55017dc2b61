/*
 * Reads a layout group's settings from the engine on each call and converts them to Qt types.
 * Nothing is cached, so a getter returns the present value, or a fixed default once the group is
 * gone.
 */
#include "bridge/LayoutGroupState.h"

#include "bridge/Convert.h"

namespace tabiji::app {

LayoutGroupState::Kind LayoutGroupState::GetKind() const {
  auto* l = As<engine::LayoutGroup>();
  // The cast relies on both enums having the same numbers, so 2 is Grid on either side.
  return l ? static_cast<Kind>(l->Kind()) : Vertical;
}

QPointF LayoutGroupState::Spacing() const {
  auto* l = As<engine::LayoutGroup>();
  return l ? ToQPoint(l->Spacing()) : QPointF();
}

QSizeF LayoutGroupState::CellSize() const {
  auto* l = As<engine::LayoutGroup>();
  return l ? ToQSize(l->CellSize()) : QSizeF(100, 100);
}

int LayoutGroupState::ColumnCount() const {
  auto* l = As<engine::LayoutGroup>();
  return l ? l->ColumnCount() : 0;
}

// Returned by value, so the four side getters can read one field from the temporary, and get the
// default padding when the group is gone.
engine::LayoutPadding LayoutGroupState::Padding() const {
  auto* l = As<engine::LayoutGroup>();
  return l ? l->Padding() : engine::LayoutPadding{};
}

qreal LayoutGroupState::PaddingLeft() const {
  return Padding().left;
}

qreal LayoutGroupState::PaddingRight() const {
  return Padding().right;
}

qreal LayoutGroupState::PaddingTop() const {
  return Padding().top;
}

qreal LayoutGroupState::PaddingBottom() const {
  return Padding().bottom;
}

int LayoutGroupState::HorizontalAlignment() const {
  auto* l = As<engine::LayoutGroup>();
  // One engine alignment covers both axes; this getter and VerticalAlignment() each take their
  // half, with the same TopLeft default.
  return HorizontalFlags(l ? l->ChildAlignment() : engine::Alignment::TopLeft);
}

int LayoutGroupState::VerticalAlignment() const {
  auto* l = As<engine::LayoutGroup>();
  return VerticalFlags(l ? l->ChildAlignment() : engine::Alignment::TopLeft);
}

}  // namespace tabiji::app
