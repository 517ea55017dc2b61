#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "items/Bodypart.h"
#include "items/Item.h"

namespace tabiji {

class Equip;
class Ingredient;
class PartyMgr;
class Player;

// Every item the player owns, equipment and material stacks alike, in one list
// in acquisition (or load) order. Worn equipment stays in the list: wearing is
// recorded only in the players' slots, so an item is free when no roster player
// wears it. Add merges a material into the first stack of its kind, capped at
// MAX_INGREDIENT_NUM; a stack that runs down to 0 stays. Equipment is never
// capped here; adventures are refused above MAX_EQUIP_NUM pieces instead. It
// never saves: its callers do.
//
// The roster that decides what is worn is the PartyMgr given by SetPartyMgr, or
// else the PartyMgr on this component's own object (both live on the game
// manager's object). Without either, nothing counts as free, so a bulk discard
// can never take worn equipment.
class InventoryMgr : public engine::Component {
 public:
  static constexpr int32_t MAX_INGREDIENT_NUM = 999;
  // Adventures need this many pieces of equipment or fewer.
  static constexpr int32_t MAX_EQUIP_NUM = 100;

  std::vector<std::shared_ptr<Item>> items;

  void SetPartyMgr(PartyMgr* party) { partyMgr_ = party; }

  // Never refuses; a material joins the first stack of its kind if there is one.
  void Add(std::shared_ptr<Item> e);
  // Removes `e` itself, if it is there.
  void Remove(const Item& e);

  // Items of those categories, in list order.
  std::vector<std::shared_ptr<Item>> Search(const std::vector<Item::Category>& cats) const;
  // Equipment that fits the slot and the player's job, worn or not, in list order.
  std::vector<std::shared_ptr<Item>> Search(Bodypart bp, const Player& player) const;
  // Equipment no roster player wears, in list order; the worn set is taken at the call.
  std::vector<std::shared_ptr<Equip>> SearchNotEquipped() const;
  std::vector<std::shared_ptr<Equip>> SearchNotEquipped(const PartyMgr& party) const;
  // The first free item with the same template and the same affix ids (as a
  // multiset, in any order), or nullptr. Re-links saved players to the items.
  std::shared_ptr<Equip> FindNotEquipped(const Equip& equip) const;

  // The count of the stack of the same material, or 0.
  int32_t FindIngredientNum(const Ingredient& ing) const;
  // Takes `ingredient.num` from the stack of the same material. The caller has
  // checked that enough is there; a stack never goes below 0.
  void UseIngredient(const Ingredient& ingredient);

  // Pieces of equipment, worn ones included.
  int32_t EquipNum() const;
  bool CanAdventure() const { return EquipNum() <= MAX_EQUIP_NUM; }

  // Discards the equipment that is neither worn nor a favourite.
  void AllRemoveNotFavAndNotEquipedEquips();

 private:
  const PartyMgr* FindPartyMgr() const;
  std::shared_ptr<Ingredient> FindStack(const Ingredient& ing) const;

  engine::Ref<PartyMgr> partyMgr_;
};

}  // namespace tabiji
