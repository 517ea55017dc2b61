/*
 * Reads the cut shares from the engine's widget on each call; without one, nothing is cut.
 */
#include "bridge/ClipEffectState.h"

namespace tabiji::app {

qreal ClipEffectState::Bottom() const {
  auto* c = As<engine::ClipEffect>();
  return c ? c->BottomClip() : 0.0;
}

qreal ClipEffectState::Left() const {
  auto* c = As<engine::ClipEffect>();
  return c ? c->LeftClip() : 0.0;
}

}  // namespace tabiji::app
