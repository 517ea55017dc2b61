#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteRef.h"

namespace tabiji {

// A picture with a title and an optional badge: a development entry of the
// place screen or a job preview of hiring. Icons are made fresh from their
// template each time, so the badge, hidden there, is only ever switched on.
class CommonIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> unlockedImg;
  engine::Ref<engine::Label> title;

  void Init(engine::SpriteRef spr, std::string titleText, bool isUnlocked);
  void InitTitle(std::string str);
};

}  // namespace tabiji
