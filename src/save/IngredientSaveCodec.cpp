/*
 * Stores a stack as its material id and count, and looks the material up again on reading. Callers
 * of Decode must expect a null result; SaveMgr::LoadIngredient erases it from its list.
 */
#include "save/IngredientSaveCodec.h"

#include "data/DB.h"
#include "engine/Log.h"
#include "items/Ingredient.h"
#include "items/IngredientBase.h"
#include "save/SaveValue.h"

namespace tabiji {

nlohmann::json IngredientSaveCodec::Encode(const Ingredient& ingredient) {
  int32_t baseId = 0;
  if (ingredient.ingredientBase != nullptr) {
    baseId = ingredient.ingredientBase->id;
  } else {
    engine::Log::Error("save", "material stack without template saved as material id 0");
  }
  return nlohmann::json::array({baseId, ingredient.num});
}

std::shared_ptr<Ingredient> IngredientSaveCodec::Decode(const nlohmann::json& value, const DB& db) {
  const nlohmann::json& fields = SaveValue::Record(value, FIELD_COUNT, "material");
  int32_t baseId = SaveValue::ToInt32(fields[0], "material id");
  // Converted before the lookup, so that a malformed count is an error even for an unknown
  // material, and the warning can tell how many were left out.
  int32_t num = SaveValue::ToInt32(fields[1], "count");
  const IngredientBase* base = db.FindIngredientBaseById(baseId);
  if (base == nullptr) {
    engine::Log::Warning("save", "Not found ingredient Id:" + std::to_string(baseId) +
                                     " (a stack of " + std::to_string(num) + " left out)");
    return nullptr;
  }
  return std::make_shared<Ingredient>(base, num);
}

}  // namespace tabiji
