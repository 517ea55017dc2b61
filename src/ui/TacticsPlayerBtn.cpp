/*
 * Shows a party position as its member or as the empty look, and hands taps to StatusCtr, which
 * calls Init again whenever the party is redrawn.
 */
#include "ui/TacticsPlayerBtn.h"

#include <string>
#include <utility>

#include "characters/Player.h"
#include "ui/StatusCtr.h"

namespace tabiji {

void TacticsPlayerBtn::Init(std::shared_ptr<Player> p) {
  player = std::move(p);
  const bool filled = player != nullptr;
  if (engine::GameObject* look = playerParent.Get()) look->SetActive(filled);
  if (engine::GameObject* look = nonPlayerParent.Get()) look->SetActive(!filled);
  // The empty look ends here, because the lines after it read the player.
  if (!filled) {
    if (engine::Image* empty = image.Get()) empty->SetSprite(nonPlayer);
    return;
  }
  if (engine::Image* portrait = playerImage.Get()) portrait->SetSprite(player->GetSprite());
  if (engine::Label* text = desc.Get())
    text->SetText(player->name + "\nLv " + std::to_string(player->Lv()));
}

void TacticsPlayerBtn::Tap() {
  if (StatusCtr* status = StatusCtr::Instance()) status->ShowAllPlayersBtn(*this);
}

}  // namespace tabiji
