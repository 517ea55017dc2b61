#pragma once

#include <cstdint>
#include <vector>

#include "items/Ingredient.h"

namespace tabiji {

struct GatherDBRow;

// A gathering spot: how much one gathering yields and which kinds of material.
class Gather {
 public:
  int32_t id = 0;
  int32_t num = 0;
  std::vector<Ingredient::Kind> ingredientKinds;

  Gather() = default;
  explicit Gather(const GatherDBRow& row);
};

}  // namespace tabiji
