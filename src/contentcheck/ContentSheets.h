/*
 * Holds the sheets of a folder by value, so that the later checks share one loaded copy. Load must
 * run before a ContentIndex is built from them, since the index points into the unlock rows. A new
 * sheet needs a member here, a place in the call inside Load, an instantiation in CheckedSheet.cpp
 * and an entry in ContentRules::Game.
 */
#pragma once

#include <filesystem>

#include "contentcheck/CheckedSheet.h"
#include "data/sheet/AffixDB.h"
#include "data/sheet/EnemyDB.h"
#include "data/sheet/EquipmentDB.h"
#include "data/sheet/GatherDB.h"
#include "data/sheet/HireDB.h"
#include "data/sheet/IngredientDB.h"
#include "data/sheet/JobDB.h"
#include "data/sheet/LvDB.h"
#include "data/sheet/PlaceDB.h"
#include "data/sheet/PlaceLvDB.h"
#include "data/sheet/PlayerNameDB.h"
#include "data/sheet/RecipeDB.h"
#include "data/sheet/ShopDB.h"
#include "data/sheet/SkillDB.h"

namespace tabiji {

class ContentReport;
struct ContentRules;

// The fourteen sheets of one content folder, loaded for checking.
struct ContentSheets {
  CheckedSheet<AffixDB> affixes;
  CheckedSheet<EnemyDB> enemies;
  CheckedSheet<EquipmentDB> equipment;
  CheckedSheet<GatherDB> gathers;
  CheckedSheet<HireDB> hires;
  CheckedSheet<IngredientDB> ingredients;
  CheckedSheet<JobDB> jobs;
  CheckedSheet<LvDB> levels;
  CheckedSheet<PlaceDB> places;
  // Each row belongs to the place named by its _placeId.
  CheckedSheet<PlaceLvDB> unlocks;
  CheckedSheet<PlayerNameDB> playerNames;
  CheckedSheet<RecipeDB> recipes;
  CheckedSheet<ShopDB> shops;
  CheckedSheet<SkillDB> skills;

  // Loads every sheet from `folder`, reporting the faults of each file.
  void Load(const std::filesystem::path& folder, const ContentRules& rules, ContentReport& report);
};

}  // namespace tabiji
