#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace tabiji {

// One row of the status screen's skill list; the screen fills it.
class SkillInfoPanel : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Label> nameTxt;
  engine::Ref<engine::Label> descriptionTxt;
};

}  // namespace tabiji
