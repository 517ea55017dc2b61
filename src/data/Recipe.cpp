/*
 * Builds a recipe from its row, resolving product and materials through the database, so equipment
 * templates and ingredient bases must be loaded first. The craft count later picks the boost and
 * its label.
 */
#include "data/Recipe.h"

#include <fmt/format.h>

#include "data/DB.h"
#include "data/KeptRun.h"
#include "data/sheet/RecipeDB.h"
#include "engine/Log.h"
#include "items/Equip.h"

namespace tabiji {

Recipe::Recipe(const RecipeDBRow& row, const DB& db, std::shared_ptr<Equip> shown,
               std::vector<Ingredient>& materials)
    : id(row._uid), rank(row._rank), smithId(row._smithId) {
  // Set before the move, because `equip` gives only const access to the item.
  shown->equipBase = db.FindEquipBase(row._targetId);
  equip = std::move(shown);
  ingredients = AddRun(materials, row._ings.size(), "Recipe", id, [&](auto& kept) {
    // Positions advance for every name, found or not, so amounts stay matched.
    for (size_t i = 0; i < row._ings.size(); ++i) {
      // The recipe's own rank, together with the kind, picks the base.
      const IngredientBase* base =
          db.FindIngredientBase(rank, Ingredient::GetKindByStr(row._ings[i]));
      if (base == nullptr) {
        engine::Log::Error("data", "Error not found recipe:" + std::to_string(id));
        continue;
      }
      // A missing amount becomes 0 and the material stays listed: two names with the single amount
      // 3 give 3 and 0.
      int32_t amount = i < row._ingNums.size() ? row._ingNums[i] : 0;
      if (i >= row._ingNums.size()) {
        engine::Log::Error("data", fmt::format("Recipe {} has no amount for {}", id, row._ings[i]));
      }
      kept.emplace_back(base, amount);
    }
  });
}

int32_t Recipe::BoostByGenerateNum() const {
  // Highest threshold first, since 50 would pass the lower tests too: 4 gives 1, 5 gives 2, 20
  // gives 3.
  if (generateNum >= 50) return 4;
  if (generateNum >= 20) return 3;
  if (generateNum >= 5) return 2;
  return 1;
}

std::string Recipe::ToStringBooostByGenerateNum() const {
  // Keep these thresholds equal to those in BoostByGenerateNum, or label and boost disagree.
  if (generateNum >= 50) return "<color=\"orange\">レア製造率+++</color>";
  if (generateNum >= 20) return "<color=\"green\">レア製造率++</color>";
  if (generateNum >= 5) return "レア製造率+";
  return "";
}

}  // namespace tabiji
