/*
 * Fills a material line of a recipe with the needed and the owned count, taking the inventory from
 * the game manager unless the caller passes one. A missing inventory counts as owning none.
 */
#include "items/IngredientBtn.h"

#include <string>

#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "engine/widgets/Label.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"

namespace tabiji {

void IngredientBtn::Init(const Ingredient& ing) {
  const GameMgr* game = GameMgr::Instance();
  Init(ing, game != nullptr ? game->inventoryMgr : nullptr);
}

void IngredientBtn::Init(const Ingredient& ing, const InventoryMgr* inventory) {
  engine::Label* label = numTxt.Get();
  if (label == nullptr) return;
  const int32_t owned = inventory != nullptr ? inventory->FindIngredientNum(ing) : 0;
  label->SetText("必要:" + std::to_string(ing.num) + " 所持:" + std::to_string(owned));
  // Owning exactly the needed number is enough: 5 of 5 gets ENOUGH, 4 of 5 SHORT.
  label->SetColor(owned < ing.num ? SHORT : ENOUGH);
}

}  // namespace tabiji
