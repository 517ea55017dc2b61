#pragma once

#include "engine/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

// A button: a tap raises onClick, but only while the button takes input (active,
// enabled, interactable, and not inside a non-interactable CanvasGroup). Game code
// binds its handlers with onClick.AddListener and may remove them by id.
class Button : public Selectable {
 public:
  Event<> onClick;

  // What a tap does; true when the listeners ran.
  bool Click();
};

}  // namespace engine
