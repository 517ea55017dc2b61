#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}

namespace tabiji {

class Ingredient;
class InventoryMgr;

// One material line of the crafting screen: how many of the material the
// recipe needs and how many the player owns, in red while too few are owned.
class IngredientBtn : public engine::Component {
 public:
  static constexpr engine::Color ENOUGH{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color SHORT{1.0f, 0.42f, 0.42f, 1.0f};

  engine::Ref<engine::Label> numTxt;

  // `ing` is the recipe's line; the owned count comes from the game's inventory.
  void Init(const Ingredient& ing);
  void Init(const Ingredient& ing, const InventoryMgr* inventory);
};

}  // namespace tabiji
