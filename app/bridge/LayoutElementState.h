#pragma once

#include "bridge/WidgetState.h"
#include "engine/widgets/LayoutElement.h"

namespace tabiji::app {

// A LayoutElement for QML: whether the child stays out of its parent's layout,
// and its preferred size (negative: no preference on that axis).
class LayoutElementState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(bool ignoreLayout READ IgnoreLayout NOTIFY ignoreLayoutChanged FINAL)
  Q_PROPERTY(qreal preferredWidth READ PreferredWidth NOTIFY preferredWidthChanged FINAL)
  Q_PROPERTY(qreal preferredHeight READ PreferredHeight NOTIFY preferredHeightChanged FINAL)

 public:
  LayoutElementState(SceneBridge& bridge, engine::LayoutElement& element, QObject* parent)
      : WidgetState(bridge, element, parent) {}

  bool IgnoreLayout() const;
  qreal PreferredWidth() const;
  qreal PreferredHeight() const;

 signals:
  void ignoreLayoutChanged();
  void preferredWidthChanged();
  void preferredHeightChanged();
};

}  // namespace tabiji::app
