#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace tabiji {

class Item;
class PartyMgr;
class Player;

// Draws one item wherever a screen shows one: the rarity frame, the sprite, the
// coloured name, "E:" and the wearer's name, a material's count and the
// favourite star. Every part but `image` may be missing from a template and is
// then skipped. Each fill draws every part it owns anew, so an icon that is
// filled again never keeps a wearer, a count or a star of what it showed before.
class ItemIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> image;
  std::shared_ptr<const Item> item;
  engine::Ref<engine::Label> equipNameTxt;
  // Written by the screens that hold the icon, not here.
  engine::Ref<engine::Label> equipStatsTxt;
  // Hidden in the template; shown for worn equipment.
  engine::Ref<engine::Label> equippedPlayer;
  // Hidden in the template; shown for a material with a count above 0.
  engine::Ref<engine::Label> num;
  engine::Ref<engine::GameObject> star;
  // The wearer, found when the icon is filled.
  std::shared_ptr<const Player> eqPlayer;

  // Fills the icon; the wearer of equipment is looked up in the roster of the
  // scene (the game manager's PartyMgr).
  void Init(std::shared_ptr<const Item> newItem);
  // The same with the roster given; nullptr means nobody wears anything.
  void Init(std::shared_ptr<const Item> newItem, const PartyMgr* party);
  void Show();
  // The neutral frame.
  void ResetBG();
};

}  // namespace tabiji
