#pragma once

#include <QPointF>

#include "bridge/SceneObjectList.h"
#include "bridge/WidgetState.h"
#include "engine/widgets/ScrollView.h"

namespace tabiji::app {

class SceneObject;

// A ScrollView for QML: the content object, the normalized scroll position (per
// axis 0..1; vertically 0 is the bottom) and which axes scroll. scroll(x, y)
// reports where the player left the view.
class ScrollViewState : public tabiji::app::WidgetState {
  Q_OBJECT
  Q_MOC_INCLUDE("bridge/SceneObject.h")
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(tabiji::app::SceneObject* content READ Content NOTIFY contentChanged FINAL)
  // The content alone as a list, for a view that draws it with its delegate.
  Q_PROPERTY(tabiji::app::SceneObjectList* contentList READ ContentList CONSTANT FINAL)
  Q_PROPERTY(
      QPointF normalizedPosition READ NormalizedPosition NOTIFY normalizedPositionChanged FINAL)
  Q_PROPERTY(bool horizontal READ Horizontal NOTIFY horizontalChanged FINAL)
  Q_PROPERTY(bool vertical READ Vertical NOTIFY verticalChanged FINAL)

 public:
  ScrollViewState(SceneBridge& bridge, engine::ScrollView& view, QObject* parent);

  SceneObject* Content() const;
  SceneObjectList* ContentList();
  QPointF NormalizedPosition() const;
  bool Horizontal() const;
  bool Vertical() const;

  Q_INVOKABLE void scroll(qreal x, qreal y);

 private:
  void UpdateContentList();

  SceneObjectList* contentList_ = nullptr;

 signals:
  void contentChanged();
  void normalizedPositionChanged();
  void horizontalChanged();
  void verticalChanged();
};

}  // namespace tabiji::app
