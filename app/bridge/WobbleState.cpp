/*
 * Reads the wobble's speed live, and 0 once it is gone.
 */
#include "bridge/WobbleState.h"

namespace tabiji::app {

qreal WobbleState::Speed() const {
  auto* w = As<engine::Wobble>();
  return w ? w->Speed() : 0.0;
}

}  // namespace tabiji::app
