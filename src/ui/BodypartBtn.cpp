/*
 * Shows what a player wears in one slot and passes taps to the status screen. Show has two paths:
 * a worn item fills the icon, while an empty slot clears the icon's item state and writes the
 * slot's name instead.
 */
#include "ui/BodypartBtn.h"

#include <string>

#include "characters/Player.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "items/Equip.h"
#include "ui/StatusCtr.h"

namespace tabiji {

std::string_view BodypartBtn::NameOf(Bodypart bp) {
  switch (bp) {
    case Bodypart::right:
      return "right";
    case Bodypart::left:
      return "left";
    case Bodypart::head:
      return "head";
    case Bodypart::chest:
      return "chest";
    case Bodypart::leg:
      return "leg";
    case Bodypart::acc:
      return "acc";
    case Bodypart::unknown:
      break;
  }
  // Reached by unknown and by values outside the enum; without a default case, compilers can warn
  // about a newly added slot.
  return "unknown";
}

void BodypartBtn::Show(const Player& p) {
  ItemIcon* icon = itemIcon.Get();
  if (icon == nullptr) return;
  if (std::shared_ptr<Equip> worn = p.FindEquipped(bodypart)) {
    icon->Init(worn);
    // An earlier empty showing switched the picture off, so it must be switched on again here.
    if (engine::Image* image = icon->image.Get()) image->GetGameObject().SetActive(true);
    return;
  }
  // Nothing of an item shown here before stays on the empty slot.
  icon->item = nullptr;
  icon->eqPlayer = nullptr;
  if (engine::Label* wearer = icon->equippedPlayer.Get()) wearer->GetGameObject().SetActive(false);
  if (engine::GameObject* star = icon->star.Get()) star->SetActive(false);
  if (engine::Image* image = icon->image.Get()) image->GetGameObject().SetActive(false);
  icon->ResetBG();
  if (engine::Label* name = equipNameTxt.Get()) name->SetText(std::string(NameOf(bodypart)));
  if (engine::Label* stats = equipStatsTxt.Get()) stats->SetText("");
}

void BodypartBtn::Tap() {
  if (StatusCtr* status = StatusCtr::Instance()) status->TapBodypartBtn(bodypart);
}

}  // namespace tabiji
