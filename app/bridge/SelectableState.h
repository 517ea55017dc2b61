#pragma once

#include "bridge/WidgetState.h"
#include "engine/widgets/Selectable.h"

namespace tabiji::app {

// What every widget the player acts on shares: its own interactable flag, whether
// it would take a tap now, the press state, and the pointer reports the press
// animations listen to. QML calls pointerDown/pointerUp/pointerExit as the
// pointer goes; the widget decides what they do.
class SelectableState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(bool interactable READ Interactable NOTIFY interactableChanged FINAL)
  Q_PROPERTY(bool pressed READ Pressed NOTIFY pressedChanged FINAL)

 public:
  SelectableState(SceneBridge& bridge, engine::Selectable& selectable, QObject* parent)
      : WidgetState(bridge, selectable, parent) {}

  bool Interactable() const;
  bool Pressed() const;

  Q_INVOKABLE void pointerDown();
  Q_INVOKABLE void pointerUp();
  Q_INVOKABLE void pointerExit();

 signals:
  void interactableChanged();
  void pressedChanged();
};

}  // namespace tabiji::app
