#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "items/Ingredient.h"

namespace tabiji {

struct ContentSheets;
struct PlaceLvDBRow;

// What the loaded content defines, by key: the ids of the records the game
// database builds, the places with their rank and sheet position, the unlocks of
// each place, the enemy kinds and the materials by rank. Built once from the
// sheets for the reference and design checks; it refers into the sheets.
class ContentIndex {
 public:
  struct PlaceInfo {
    int32_t rank = 0;
    // Position among the kept places, in sheet order (the first of a repeated id).
    int32_t position = 0;
  };

  explicit ContentIndex(const ContentSheets& sheets);

  std::set<int32_t> jobs, skills, templates, gathers, shops, hires, unlocks;
  // The smithy ids that recipes name (non-zero _smithId).
  std::set<int32_t> smithies;
  std::set<std::string, std::less<>> enemyKinds;
  std::map<int32_t, PlaceInfo> places;
  // The kept unlocks of each place id, in sheet order.
  std::map<int32_t, std::vector<const PlaceLvDBRow*>> unlocksByPlace;
  // The rarities of the materials of each (rank, kind).
  std::map<std::pair<int32_t, Ingredient::Kind>, std::set<int32_t>> materials;
  // The rarities found at each rank.
  std::map<int32_t, std::set<int32_t>> raritiesByRank;
  // Levels the level table reaches (its row count).
  int32_t levelCount = 0;

  bool HasMaterial(int32_t rank, Ingredient::Kind kind) const;
  // The rank of the place with that id; 0 when there is none.
  int32_t RankOfPlace(int32_t placeId) const;
};

}  // namespace tabiji
