#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "items/Ingredient.h"

namespace tabiji {

struct GatherDBRow;

// A gathering spot: how much one gathering yields and which kinds of material.
class Gather {
 public:
  int32_t id = 0;
  int32_t num = 0;
  // Views the list of kinds the spot was built into (the database's).
  std::span<const Ingredient::Kind> ingredientKinds;

  Gather() = default;
  // Adds the spot's kinds to `kinds`, which must have room for them (see AddRun).
  Gather(const GatherDBRow& row, std::vector<Ingredient::Kind>& kinds);
};

}  // namespace tabiji
