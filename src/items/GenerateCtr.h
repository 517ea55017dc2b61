#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "items/Item.h"

namespace engine {
class Label;
}

namespace tabiji {

class ItemKindTgl;
class Recipe;

// The crafting screen ("smith"): the unlocked recipes of the category tab that
// is on, the selected recipe's item, bonus, unlock place and craft count, its
// material lines with the owned counts, and the craft itself. A craft turns the
// materials into one piece of equipment of the recipe's template with a random
// number of affixes, better the more often the recipe was crafted, and pays
// stones at craft-count milestones. A craft is saved as one action; when the
// save fails, the game goes back to what the save holds and offers to craft again.
//
// The generatable template is a root with a Toggle and an ItemIcon in its
// subtree; the ingredient template a root with an IngredientBtn and an ItemIcon.
class GenerateCtr : public SingletonComponent<GenerateCtr> {
 public:
  static constexpr std::string_view NOT_ENOUGH = "素材が足りません";
  // A recipe whose table row lost its materials or gives a count below 1.
  static constexpr std::string_view BROKEN_RECIPE = "このレシピは製造できません";

  // The first tab is the default.
  std::vector<engine::Ref<ItemKindTgl>> itemKindTgls;
  engine::Template ingredientPrefab;
  engine::Ref<engine::GameObject> ingredientParent;
  engine::Template generatablePrefab;
  // Carries the ToggleGroup that keeps exactly one recipe selected.
  engine::Ref<engine::GameObject> generatableParent;
  engine::Ref<engine::Label> descTxt;
  engine::Ref<engine::Label> titleTxt;
  engine::Ref<engine::Label> kaisuTxt;
  // A record of the game database, or none before the first selection.
  Recipe* selectRecipe = nullptr;

  // Rebuilds the first tab's list, even when that tab is already on.
  void Open();
  void TapItemKindTgl(const ItemKindTgl& kindTgl);
  // Keeps the previous selection when no unlocked recipe is of those categories.
  void ShowGeneratablesByCategory(const std::vector<Item::Category>& cats);
  void ShowMaterials(Recipe& recipe);
  void ShowDescription(const Recipe& recipe);
  void TapGenerateBtn();

  // The affix-count thresholds of a boost level (1 to 4).
  static const std::array<float, 4>& AffixThresholds(int32_t boost);
  // The stones paid when a recipe's craft count reaches `count`, else 0.
  static int32_t StoneAward(int32_t count);

 protected:
  void Start() override;

 private:
  // Removes a list's entries now, so neither the player nor a toggle group
  // meets them again before the end of the frame destroys them.
  static void Clear(engine::GameObject* parent);
  static bool Craftable(const Recipe& recipe);
  void Craft(Recipe& recipe);
};

}  // namespace tabiji
