#include "ui/Confirm.h"

#include "engine/GameObject.h"

namespace tabiji {

void Confirm::TapCancel() {
  gameObject().SetActive(false);
}

}  // namespace tabiji
