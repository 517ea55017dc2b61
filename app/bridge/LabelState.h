#pragma once

#include <QColor>
#include <QString>

#include "bridge/WidgetState.h"
#include "engine/widgets/Label.h"

namespace tabiji::app {

// A Label for QML: its text exactly as the game wrote it (tags included), colour,
// font size in pixels and alignment as Qt's flags.
class LabelState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(QString text READ Text NOTIFY changed)
  Q_PROPERTY(QColor color READ Color NOTIFY changed)
  Q_PROPERTY(qreal fontSize READ FontSize NOTIFY changed)
  Q_PROPERTY(int horizontalAlignment READ HorizontalAlignment NOTIFY changed)
  Q_PROPERTY(int verticalAlignment READ VerticalAlignment NOTIFY changed)

 public:
  LabelState(SceneBridge& bridge, engine::Label& label, QObject* parent)
      : WidgetState(bridge, label, parent) {}

  QString Text() const;
  QColor Color() const;
  qreal FontSize() const;
  int HorizontalAlignment() const;
  int VerticalAlignment() const;
};

}  // namespace tabiji::app
