#pragma once

#include "bridge/WidgetState.h"
#include "engine/widgets/Wobble.h"

namespace tabiji::app {

// A Wobble for QML: how fast the skin sways the picture (0 holds it still).
class WobbleState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(qreal speed READ Speed NOTIFY speedChanged FINAL)

 public:
  WobbleState(SceneBridge& bridge, engine::Wobble& wobble, QObject* parent)
      : WidgetState(bridge, wobble, parent) {}

  qreal Speed() const;

 signals:
  void speedChanged();
};

}  // namespace tabiji::app
