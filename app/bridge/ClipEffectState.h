#pragma once

#include "bridge/WidgetState.h"
#include "engine/widgets/ClipEffect.h"

namespace tabiji::app {

// A ClipEffect for QML: the shares of the picture cut away from the bottom and
// from the left (0..1).
class ClipEffectState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(qreal bottom READ Bottom NOTIFY bottomChanged FINAL)
  Q_PROPERTY(qreal left READ Left NOTIFY leftChanged FINAL)

 public:
  ClipEffectState(SceneBridge& bridge, engine::ClipEffect& clip, QObject* parent)
      : WidgetState(bridge, clip, parent) {}

  qreal Bottom() const;
  qreal Left() const;

 signals:
  void bottomChanged();
  void leftChanged();
};

}  // namespace tabiji::app
