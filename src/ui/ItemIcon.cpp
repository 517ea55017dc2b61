/*
 * Fills an icon from an item. Init finds the wearer, stores wearer and item, and calls Show, which
 * draws from those stored fields. Show can therefore be called again after the item has changed,
 * for instance in its favourite mark, but it does not look the wearer up again; that takes another
 * Init.
 */
#include "ui/ItemIcon.h"

#include <string>
#include <utility>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "engine/Scene.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "ui/ImageMgr.h"

namespace tabiji {
namespace {

const PartyMgr* SceneRoster() {
  const GameMgr* game = GameMgr::Instance();
  return game != nullptr ? game->partyMgr : nullptr;
}

engine::SpriteRef Frame(int32_t rarity) {
  // Without an image manager the reference is built directly, with no fallback to entry 0 for a
  // rarity outside the list.
  if (const ImageMgr* images = ImageMgr::Instance()) return images->BG(rarity);
  return {std::string(ImageMgr::BGS), rarity};
}

void ShowLabel(const engine::Ref<engine::Label>& label, bool shown, std::string text) {
  engine::Label* l = label.Get();
  if (l == nullptr) return;
  // A hidden label keeps its old text, which is never seen because showing it again sets the text
  // first.
  if (shown) l->SetText(std::move(text));
  l->GetGameObject().SetActive(shown);
}

}  // namespace

void ItemIcon::Init(std::shared_ptr<const Item> newItem) {
  Init(std::move(newItem), SceneRoster());
}

void ItemIcon::Init(std::shared_ptr<const Item> newItem, const PartyMgr* party) {
  eqPlayer = nullptr;
  const auto* equip = dynamic_cast<const Equip*>(newItem.get());
  if (equip != nullptr && party != nullptr) eqPlayer = party->WhoEquipped(*equip);
  item = std::move(newItem);
  Show();
}

void ItemIcon::Show() {
  if (item == nullptr) return;
  if (engine::Image* frame = bg.Get())
    frame->SetSprite(Frame(static_cast<int32_t>(item->rarity())));
  if (engine::Image* sprite = image.Get()) {
    const ImageMgr* images = ImageMgr::Instance();
    sprite->SetSprite(images != nullptr ? images->Resolve(item->GetSprite()) : item->GetSprite());
  }
  if (engine::Label* name = equipNameTxt.Get()) name->SetText(item->ToStringName());
  ShowLabel(equippedPlayer, eqPlayer != nullptr, eqPlayer != nullptr ? "E:" + eqPlayer->name : "");

  const auto* ingredient = dynamic_cast<const Ingredient*>(item.get());
  const bool isEquip = dynamic_cast<const Equip*>(item.get()) != nullptr;
  if (engine::GameObject* mark = star.Get()) mark->SetActive(isEquip && item->favorite);
  // A material with num 3 shows "3"; with 0, or for any other item, the label is hidden.
  const bool counted = ingredient != nullptr && ingredient->num > 0;
  ShowLabel(num, counted, counted ? std::to_string(ingredient->num) : "");
}

void ItemIcon::ResetBG() {
  if (engine::Image* frame = bg.Get()) frame->SetSprite(Frame(0));
}

}  // namespace tabiji
