#include "bridge/LabelState.h"

#include "bridge/Convert.h"

namespace tabiji::app {

QString LabelState::Text() const {
  auto* l = As<engine::Label>();
  return l ? ToQString(l->Text()) : QString();
}

QColor LabelState::Color() const {
  auto* l = As<engine::Label>();
  return l ? ToQColor(l->GetColor()) : QColor(Qt::white);
}

qreal LabelState::FontSize() const {
  auto* l = As<engine::Label>();
  return l ? l->FontSize() : 14.0;
}

int LabelState::HorizontalAlignment() const {
  auto* l = As<engine::Label>();
  return HorizontalFlags(l ? l->GetAlignment() : engine::Alignment::Left);
}

int LabelState::VerticalAlignment() const {
  auto* l = As<engine::Label>();
  return VerticalFlags(l ? l->GetAlignment() : engine::Alignment::Left);
}

}  // namespace tabiji::app
