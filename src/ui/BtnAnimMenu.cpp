/*
 * Points the inherited scaling at the tab's icon; without an icon nothing scales.
 */
#include "ui/BtnAnimMenu.h"

#include "engine/GameObject.h"
#include "engine/widgets/RectTransform.h"

namespace tabiji {

engine::RectTransform* BtnAnimMenu::Target() const {
  engine::Image* icon = img.Get();
  return icon != nullptr ? icon->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace tabiji
