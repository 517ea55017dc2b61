/*
 * Fills an icon's picture, title and badge, passing over widgets that are not set.
 */
#include "ui/CommonIcon.h"

#include <utility>

#include "engine/GameObject.h"

namespace tabiji {

void CommonIcon::Init(engine::SpriteRef spr, std::string titleText, bool isUnlocked) {
  if (engine::Image* img = image.Get()) img->SetSprite(std::move(spr));
  InitTitle(std::move(titleText));
  // False leaves the badge as it is and does not hide one already shown.
  if (isUnlocked) {
    if (engine::Image* badge = unlockedImg.Get()) badge->GetGameObject().SetActive(true);
  }
}

void CommonIcon::InitTitle(std::string str) {
  if (engine::Label* label = title.Get()) label->SetText(std::move(str));
}

}  // namespace tabiji
