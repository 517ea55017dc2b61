/*
 * Hides the dialog on cancel without touching the OK button's listeners.
 */
#include "ui/Confirm.h"

#include "engine/GameObject.h"

namespace tabiji {

void Confirm::TapCancel() {
  GetGameObject().SetActive(false);
}

}  // namespace tabiji
