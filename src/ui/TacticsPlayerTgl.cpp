/*
 * Shows one candidate of the chooser and passes a tap on to StatusCtr, which reads the player from
 * this entry.
 */
#include "ui/TacticsPlayerTgl.h"

#include <string>
#include <utility>

#include "characters/Player.h"
#include "ui/StatusCtr.h"

namespace tabiji {

void TacticsPlayerTgl::Init(std::shared_ptr<Player> p) {
  player = std::move(p);
  // Without a player the template's picture and texts stay.
  if (player == nullptr) return;
  if (engine::Image* portrait = image.Get()) portrait->SetSprite(player->GetSprite());
  if (engine::Label* name = nameTxt.Get()) name->SetText(player->name);
  if (engine::Label* lv = lvTxt.Get()) lv->SetText("Lv:" + std::to_string(player->Lv()));
}

void TacticsPlayerTgl::Tap() {
  if (StatusCtr* status = StatusCtr::Instance()) status->TapTacticsChangeBtn(*this);
}

}  // namespace tabiji
