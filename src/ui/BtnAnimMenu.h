#pragma once

#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "ui/BtnAnim.h"

namespace tabiji {

// The press animation of a bottom-menu tab: the tab's icon, not the tab, grows,
// and much further than a plain button's.
class BtnAnimMenu : public BtnAnim {
 public:
  // The tab's icon; its RectTransform is what scales.
  engine::Ref<engine::Image> img;

  BtnAnimMenu() { pressedSize = 2.5f; }

 protected:
  engine::RectTransform* Target() const override;
};

}  // namespace tabiji
