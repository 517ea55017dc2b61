#pragma once

#include <cstdint>
#include <set>

namespace tabiji {

// The difficulties of one place that the player has won at least once. The game
// manager keeps one per place with a clear; the adventure set-up shows its marks.
class ClearData {
 public:
  int32_t placeId = 0;
  std::set<int32_t> difficultyIdSet;
};

}  // namespace tabiji
