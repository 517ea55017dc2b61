/*
 * Copies a material table row into a template, translating its category code into a kind on the
 * way.
 */
#include "items/IngredientBase.h"

#include "data/sheet/IngredientDB.h"

namespace tabiji {

IngredientBase::IngredientBase(const IngredientDBRow& row)
    : id(row._uid),
      imgId(row._imgId),
      rank(row._rank),
      rarity(row._rarity),
      name(row._name),
      kind(Ingredient::GetKindByStr(row._category)) {}

}  // namespace tabiji
