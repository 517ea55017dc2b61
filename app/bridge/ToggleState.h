#pragma once

#include "bridge/SelectableState.h"
#include "engine/widgets/Toggle.h"

namespace tabiji::app {

// A Toggle for QML: its state, and tap() for the player's tap (the toggle and its
// group decide whether it flips).
class ToggleState : public tabiji::app::SelectableState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged FINAL)
  Q_PROPERTY(bool inGroup READ InGroup NOTIFY inGroupChanged FINAL)

 public:
  ToggleState(SceneBridge& bridge, engine::Toggle& toggle, QObject* parent)
      : SelectableState(bridge, toggle, parent) {}

  bool IsOn() const;
  bool InGroup() const;

  Q_INVOKABLE void tap();

 signals:
  void isOnChanged();
  void inGroupChanged();
};

}  // namespace tabiji::app
