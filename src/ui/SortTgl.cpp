#include "ui/SortTgl.h"

#include "engine/GameObject.h"
#include "engine/widgets/Toggle.h"

namespace tabiji {

void SortTgl::Awake() {
  auto* toggle = GetComponent<engine::Toggle>();
  if (toggle == nullptr) return;
  // The toggle turned off by its group's new pick has nothing to do.
  toggle->onValueChanged.AddListener(*this, [this](bool isOn) {
    if (ItemView* list = view.Get(); list != nullptr && isOn) list->SortAndShow();
  });
}

}  // namespace tabiji
