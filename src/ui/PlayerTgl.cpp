/*
 * Fills one roster entry from a player, each widget being optional. A null player is stored, but
 * the widgets keep what they showed.
 */
#include "ui/PlayerTgl.h"

#include <string>
#include <utility>

#include "characters/Job.h"
#include "characters/Player.h"
#include "engine/GameObject.h"

namespace tabiji {

void PlayerTgl::Init(std::shared_ptr<Player> p, int32_t index) {
  player = std::move(p);
  pointer = index;
  if (player == nullptr) return;
  if (engine::Image* portrait = image.Get()) portrait->SetSprite(player->GetSprite());
  if (engine::Label* name = nameTxt.Get()) name->SetText(player->name);
  if (engine::Label* lv = lvTxt.Get()) lv->SetText("Lv." + std::to_string(player->Lv()));
  if (engine::Label* job = jobTxt.Get())
    job->SetText(player->job != nullptr ? std::string(player->job->name) : "");
  if (engine::Label* pos = partyPositionTxt.Get()) {
    // Position 0 or below means outside the party. The label is switched both ways, so an entry
    // filled again for another player is right too: position 2 shows P2, position 0 hides it.
    const bool inParty = player->position > 0;
    if (inParty) pos->SetText("P" + std::to_string(player->position));
    pos->GetGameObject().SetActive(inParty);
  }
}

}  // namespace tabiji
