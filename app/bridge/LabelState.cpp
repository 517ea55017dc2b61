/*
 * Answers QML's reads of a label by asking the engine label each time, with a default once it is
 * gone. The three styled getters share one cached conversion, which Convert() renews when the raw
 * text differs.
 */
#include "bridge/LabelState.h"

#include "bridge/Convert.h"
#include "bridge/RichText.h"

namespace tabiji::app {

QString LabelState::Text() const {
  auto* l = As<engine::Label>();
  return l ? ToQString(l->Text()) : QString();
}

bool LabelState::Convert() const {
  auto* l = As<engine::Label>();
  if (l == nullptr) return false;
  // The flag forces the first pass, since an empty text already equals the initial styledFrom_.
  if (!converted_ || l->Text() != styledFrom_) {
    styledFrom_ = l->Text();
    const std::string styled = RichTextToStyledText(styledFrom_);
    const std::string_view sprite = tabiji::app::TrailingSprite(styled);
    styled_ = QString::fromStdString(styled);
    // Sizes are in UTF-8 bytes: "1200💰" has 8, the sprite 4, so the lead is the first 4, "1200". A
    // coloured sprite is followed by a closing tag, so it does not match and the lead is the whole
    // text.
    lead_ = sprite.empty()
                ? styled_
                : QString::fromUtf8(styled.data(),
                                    static_cast<qsizetype>(styled.size() - sprite.size()));
    sprite_ = QString::fromUtf8(sprite.data(), static_cast<qsizetype>(sprite.size()));
    converted_ = true;
  }
  return true;
}

QString LabelState::StyledText() const {
  return Convert() ? styled_ : QString();
}

QString LabelState::StyledLead() const {
  return Convert() ? lead_ : QString();
}

QString LabelState::TrailingSprite() const {
  return Convert() ? sprite_ : QString();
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
