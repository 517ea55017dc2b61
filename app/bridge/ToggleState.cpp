/*
 * Reads the toggle live, a gone one as off and in no group; Act drops a tap on it.
 */
#include "bridge/ToggleState.h"

namespace tabiji::app {

bool ToggleState::IsOn() const {
  auto* t = As<engine::Toggle>();
  return t != nullptr && t->IsOn();
}

bool ToggleState::InGroup() const {
  auto* t = As<engine::Toggle>();
  return t != nullptr && t->Group() != nullptr;
}

void ToggleState::tap() {
  Act("Toggle tap", [this] { As<engine::Toggle>()->Tap(); });
}

}  // namespace tabiji::app
