#pragma once

#include <QPointF>
#include <QSizeF>

#include "bridge/WidgetState.h"
#include "engine/widgets/RectTransform.h"

namespace tabiji::app {

// A RectTransform for QML: local position and scale (x right, y up, as the game
// places things), size, anchors and pivot. The view turns these into item
// geometry; the state itself does no layout.
class RectTransformState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(QPointF position READ Position NOTIFY positionChanged FINAL)
  Q_PROPERTY(QPointF scale READ Scale NOTIFY scaleChanged FINAL)
  Q_PROPERTY(QSizeF size READ Size NOTIFY sizeChanged FINAL)
  Q_PROPERTY(QPointF anchorMin READ AnchorMin NOTIFY anchorMinChanged FINAL)
  Q_PROPERTY(QPointF anchorMax READ AnchorMax NOTIFY anchorMaxChanged FINAL)
  Q_PROPERTY(QPointF pivot READ Pivot NOTIFY pivotChanged FINAL)

 public:
  RectTransformState(SceneBridge& bridge, engine::RectTransform& rect, QObject* parent)
      : WidgetState(bridge, rect, parent) {}

  QPointF Position() const;
  QPointF Scale() const;
  QSizeF Size() const;
  QPointF AnchorMin() const;
  QPointF AnchorMax() const;
  QPointF Pivot() const;

 signals:
  void positionChanged();
  void scaleChanged();
  void sizeChanged();
  void anchorMinChanged();
  void anchorMaxChanged();
  void pivotChanged();
};

}  // namespace tabiji::app
