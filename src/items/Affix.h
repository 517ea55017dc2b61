#pragma once

#include <cstdint>
#include <string>

#include "characters/Status.h"

namespace tabiji {

struct AffixDBRow;

// An affix: one extra stat an equipment item may carry, one row of the affix
// table. Items refer to it; it never changes once the game database is built.
class Affix {
 public:
  int32_t id = 0;
  // Not in the table; stays empty.
  std::string name;
  // The grade (1 to 5) by which random affixes are drawn.
  int32_t rarity = 0;
  int32_t val = 0;
  // The one field the row's key names, set to val.
  Status status;

  Affix() = default;
  explicit Affix(const AffixDBRow& row);
};

}  // namespace tabiji
