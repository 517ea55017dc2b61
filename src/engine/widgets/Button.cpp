/*
 * Turns a tap into onClick once the inherited input check passes.
 */
#include "engine/widgets/Button.h"

namespace engine {

bool Button::Click() {
  if (!AcceptsInput()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace engine
