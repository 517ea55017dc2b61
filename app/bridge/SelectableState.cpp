/*
 * Links QML to an engine selectable: the two flags read as false when there is no widget, and
 * pointer events are forwarded to the widget inside Act(), each with its own label.
 */
#include "bridge/SelectableState.h"

namespace tabiji::app {

bool SelectableState::Interactable() const {
  auto* s = As<engine::Selectable>();
  return s != nullptr && s->Interactable();
}

bool SelectableState::Pressed() const {
  auto* s = As<engine::Selectable>();
  return s != nullptr && s->Pressed();
}

void SelectableState::pointerDown() {
  Act("Pointer down", [this] { As<engine::Selectable>()->PointerDown(); });
}

void SelectableState::pointerUp() {
  Act("Pointer up", [this] { As<engine::Selectable>()->PointerUp(); });
}

void SelectableState::pointerExit() {
  Act("Pointer exit", [this] { As<engine::Selectable>()->PointerExit(); });
}

}  // namespace tabiji::app
