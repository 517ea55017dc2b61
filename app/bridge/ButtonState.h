#pragma once

#include "bridge/SelectableState.h"
#include "engine/widgets/Button.h"

namespace tabiji::app {

// A Button for QML: click() is the player's tap; the button decides whether it
// takes it.
class ButtonState : public tabiji::app::SelectableState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")

 public:
  ButtonState(SceneBridge& bridge, engine::Button& button, QObject* parent)
      : SelectableState(bridge, button, parent) {}

  Q_INVOKABLE void click();
};

}  // namespace tabiji::app
