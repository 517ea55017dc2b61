#pragma once

#include "engine/Event.h"
#include "engine/widgets/Widget.h"

namespace engine {

// The base of widgets the player acts on (buttons, toggles, sliders, the
// dropdown): an own interactable flag, and the pointer's press state as the
// front end reports it, with events for press animations. A widget takes input
// only while it is active and enabled, its own flag is set, and no CanvasGroup
// on it or above it forbids interaction.
class Selectable : public Widget {
 public:
  Event<> onPointerDown;
  // The pointer was let go (wherever it is).
  Event<> onPointerUp;
  // The pointer left the widget while held; its release still raises onPointerUp.
  Event<> onPointerExit;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { Assign(interactable_, interactable); }
  // The own flag combined with the groups above (see the class comment).
  bool IsInteractable() const;
  // Whether a tap now would be taken: active, enabled and interactable.
  bool AcceptsInput() const { return IsActiveAndEnabled() && IsInteractable(); }

  // True while the pointer that pressed the widget is held.
  bool Pressed() const { return pressed_; }
  // SetPressed(true) is PointerDown(), SetPressed(false) is PointerUp().
  void SetPressed(bool pressed);
  void PointerDown();
  void PointerUp();
  void PointerExit();

 protected:
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
