/*
 * Hands QML's tap to the engine's button through Act().
 */
#include "bridge/ButtonState.h"

namespace tabiji::app {

void ButtonState::click() {
  Act("Click", [this] { As<engine::Button>()->Click(); });
}

}  // namespace tabiji::app
