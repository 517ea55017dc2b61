/*
 * Presents a crafting material as an item by reading its grade, rank, name and image from the
 * shared template, and translates the table's kind codes. The stack's own count plays no part in
 * these answers, so one piece and fifty have the same level and power. Without a template the
 * getters return neutral values.
 */
#include "items/Ingredient.h"

#include <array>
#include <utility>

#include "characters/StatMath.h"
#include "items/IngredientBase.h"

namespace tabiji {

namespace {

constexpr std::array<std::pair<std::string_view, Ingredient::Kind>, 9> KIND_CODES = {{
    {"wp", Ingredient::Kind::Weapon},
    {"la", Ingredient::Kind::LightArmor},
    {"ha", Ingredient::Kind::HeavyArmor},
    {"g1", Ingredient::Kind::General1},
    {"g2", Ingredient::Kind::General2},
    {"g3", Ingredient::Kind::General3},
    {"r1", Ingredient::Kind::Rare1},
    {"r2", Ingredient::Kind::Rare2},
    {"r3", Ingredient::Kind::Rare3},
}};

}  // namespace

Item::Rarity Ingredient::rarity() const {
  if (ingredientBase == nullptr) return Rarity::Normal;
  // Grade 1 becomes value 0, the numbering that Rarity is cast from.
  return static_cast<Rarity>(StatMath::Add(ingredientBase->rarity, -1));
}

int32_t Ingredient::Lv() const {
  return ingredientBase != nullptr ? ingredientBase->rank : 0;
}

std::string Ingredient::Name() const {
  return ingredientBase != nullptr ? std::string(ingredientBase->name) : std::string();
}

std::string Ingredient::ToString(std::string_view) const {
  return {};
}

int32_t Ingredient::TotalPower() const {
  return Lv();
}

engine::SpriteRef Ingredient::GetSprite() const {
  if (ingredientBase == nullptr) return {};
  return {"ingredients", ingredientBase->imgId};
}

Ingredient::Kind Ingredient::GetKindByStr(std::string_view str) {
  // The codes are distinct, so the first match is the only one; "WP" or an empty cell falls
  // through to Unknown.
  for (const auto& [code, kind] : KIND_CODES) {
    if (code == str) return kind;
  }
  return Kind::Unknown;
}

}  // namespace tabiji
