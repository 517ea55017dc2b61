#include "engine/widgets/Selectable.h"

#include "engine/widgets/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  return !HasGameObject() || CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetPressed(bool pressed) {
  if (pressed) {
    PointerDown();
  } else {
    PointerUp();
  }
}

void Selectable::PointerDown() {
  // An inactive widget cannot be under the pointer.
  if (!IsActiveAndEnabled()) return;
  Assign(pressed_, true);
  onPointerDown.Invoke();
}

void Selectable::PointerUp() {
  if (!pressed_) return;
  Assign(pressed_, false);
  onPointerUp.Invoke();
}

void Selectable::PointerExit() {
  // The pointer is still held: its release later raises onPointerUp too.
  if (!pressed_) return;
  onPointerExit.Invoke();
}

void Selectable::OnDisable() {
  // A hidden widget cannot stay pressed; no events, nobody is pointing at it.
  Assign(pressed_, false);
}

}  // namespace engine
