#include "bridge/LabelState.h"

#include "bridge/Convert.h"
#include "bridge/RichText.h"

namespace tabiji::app {

QString LabelState::Text() const {
  auto* l = As<engine::Label>();
  return l ? ToQString(l->Text()) : QString();
}

QString LabelState::StyledText() const {
  auto* l = As<engine::Label>();
  if (l == nullptr) return QString();
  if (!converted_ || l->Text() != styledFrom_) {
    styledFrom_ = l->Text();
    styled_ = RichTextToQt(styledFrom_);
    converted_ = true;
  }
  return styled_;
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
