#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "bridge/WidgetState.h"
#include "engine/widgets/Label.h"

namespace tabiji::app {

// A Label for QML: its text exactly as the game wrote it (tags included), the
// same text as Qt styled text (tags turned into markup, everything else escaped;
// converted again only when the game's text changes), colour, font size in
// pixels and alignment as Qt's flags. A skin that draws a sprite ending the text
// as a picture takes the text before it (styledLead) and the sprite's emoji.
class LabelState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(QString text READ Text NOTIFY textChanged FINAL)
  Q_PROPERTY(QString styledText READ StyledText NOTIFY styledTextChanged FINAL)
  Q_PROPERTY(QString styledLead READ StyledLead NOTIFY styledLeadChanged FINAL)
  Q_PROPERTY(QString trailingSprite READ TrailingSprite NOTIFY trailingSpriteChanged FINAL)
  Q_PROPERTY(QColor color READ Color NOTIFY colorChanged FINAL)
  Q_PROPERTY(qreal fontSize READ FontSize NOTIFY fontSizeChanged FINAL)
  Q_PROPERTY(
      int horizontalAlignment READ HorizontalAlignment NOTIFY horizontalAlignmentChanged FINAL)
  Q_PROPERTY(int verticalAlignment READ VerticalAlignment NOTIFY verticalAlignmentChanged FINAL)

 public:
  LabelState(SceneBridge& bridge, engine::Label& label, QObject* parent)
      : WidgetState(bridge, label, parent) {}

  QString Text() const;
  QString StyledText() const;
  QString StyledLead() const;
  QString TrailingSprite() const;
  QColor Color() const;
  qreal FontSize() const;
  int HorizontalAlignment() const;
  int VerticalAlignment() const;

 private:
  // Converts the label's text again if it changed since the last time; false
  // for a label that is gone.
  bool Convert() const;

  // The game's text that the styled forms were made from.
  mutable std::string styledFrom_;
  mutable QString styled_;
  mutable QString lead_;
  mutable QString sprite_;
  mutable bool converted_ = false;

 signals:
  void textChanged();
  void styledTextChanged();
  void styledLeadChanged();
  void trailingSpriteChanged();
  void colorChanged();
  void fontSizeChanged();
  void horizontalAlignmentChanged();
  void verticalAlignmentChanged();
};

}  // namespace tabiji::app
