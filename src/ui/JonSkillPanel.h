#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace tabiji {

// A picture with a title and a description, filled by whoever holds it; it has
// no behaviour of its own.
class JonSkillPanel : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> desc;
};

}  // namespace tabiji
