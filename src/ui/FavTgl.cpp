/*
 * Passes each change raised by the toggle on its own object to the linked item list, if there is
 * one.
 */
#include "ui/FavTgl.h"

#include "engine/GameObject.h"
#include "engine/widgets/Toggle.h"

namespace tabiji {

void FavTgl::Awake() {
  auto* toggle = GetComponent<engine::Toggle>();
  if (toggle == nullptr) return;
  toggle->onValueChanged.AddListener(*this, [this](bool) {
    if (ItemView* list = view.Get()) list->TapFavTgl();
  });
}

}  // namespace tabiji
