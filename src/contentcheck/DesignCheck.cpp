/*
 * Checks that the content holds together as a game, beyond valid cells and references. The place
 * map is compared with the rules, each rank is checked for the facilities, materials and equipment
 * it must offer, and then come the records a new game needs and the value ranges that can be
 * played. The checks read the sheets and the index and share only the report. When something is
 * absent altogether, the fault has no row name, as there is no row to point to.
 */
#include "contentcheck/DesignCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "contentcheck/ContentIndex.h"
#include "contentcheck/ContentReport.h"
#include "contentcheck/ContentRules.h"
#include "contentcheck/ContentSheets.h"
#include "items/Item.h"
#include "town/PlaceUnlock.h"

namespace tabiji {
namespace {

// What a new game hands out, and the recipes that are open without a smithy.
constexpr std::array<int32_t, 5> FIRST_PARTY_JOBS = {1, 2, 3, 4, 5};
constexpr std::array<int32_t, 5> STARTING_TEMPLATES = {1, 5, 7, 9, 11};
// These are ids in RecipeDB; the same numbers in STARTING_TEMPLATES are equipment ids.
constexpr std::array<int32_t, 6> ALWAYS_OPEN_RECIPES = {1, 5, 7, 9, 11, 26};
constexpr std::array<std::string_view, 5> STARTING_MATERIALS = {"wp", "la", "g1", "g2", "g3"};
constexpr int32_t STARTING_MATERIAL_RANK = 1;

// The wearable categories in value order (Item::Category sword .. acc).
constexpr std::array<std::string_view, 14> CATEGORY_NAMES = {
    "sword", "axe", "mace",  "staff", "katana", "shield", "grove",
    "helm",  "hat", "armor", "cloth", "boots",  "shoes",  "acc"};

// Affixes are drawn by grade 1 to 5; gathering draws material rarities 1 to 3.
constexpr int32_t AFFIX_GRADES = 5;
constexpr int32_t GATHER_RARITIES = 3;

// The first adventures teach the loop: the first place's length stays short.
constexpr int32_t FIRST_PLACE_MAX_MINUTES = 10;

// A won adventure earns difficulty x length multiplier place points. Developing a
// place fully should take at most this many won adventures at its middle
// difficulty and the shortest length (multiplier 1), so that no place asks for
// endless repeats before its facilities and bonuses open.
constexpr int32_t DEVELOPMENT_ADVENTURES = 30;

std::string Text(int32_t value) {
  return std::to_string(value);
}

// Compares the kept places with rules.placeIds slot by slot. One dropped place therefore shifts
// the rest: expected 1, 2, 3 and found 1, 3 reports place 3 as "expected 2" and then a count of 2
// instead of 3.
void CheckPlaceMap(const ContentSheets& s, const ContentIndex& ix, const ContentRules& rules,
                   ContentReport& r) {
  const std::vector<int32_t>& expected = rules.placeIds;
  size_t i = 0;
  s.places.ForEachKept([&](const PlaceDBRow& row, const std::string& name) {
    // Places beyond the expected list are not compared here; the count after the loop reports
    // them.
    if (i < expected.size() && row._uid != expected[i]) {
      r.Add(s.places.NAME, name, "_uid", Text(row._uid) + ", expected " + Text(expected[i]));
    }
    ++i;
    // Integer division gives the tens digit: 5 / 10 + 1 = 1 and 43 / 10 + 1 = 5.
    const int32_t rank = row._uid / 10 + 1;
    if (row._rank != rank) {
      r.Add(s.places.NAME, name, "_rank",
            Text(row._rank) + ", expected " + Text(rank) + " for place " + Text(row._uid));
    }
    // The last place is recognised by its id, not by its position in the sheet. The empty test
    // must come first, as back() on an empty vector is undefined.
    if (!expected.empty() && row._uid == expected.back() && row._name != rules.finalPlaceName) {
      r.Add(
          s.places.NAME, name, "_name",
          "\"" + std::string(row._name) + "\", the last place is \"" + rules.finalPlaceName + "\"");
    }
    if (!expected.empty() && row._uid == expected.front() &&
        row._timeMin > FIRST_PLACE_MAX_MINUTES) {
      r.Add(s.places.NAME, name, "_timeMin",
            Text(row._timeMin) + " minutes at the first place, at most " +
                Text(FIRST_PLACE_MAX_MINUTES));
    }

    // Reachable: opened by an unlock of a place that comes earlier on the map.
    if (!expected.empty() && row._uid != expected.front()) {
      // Only direct openers are looked for, but each place other than the first gets the same
      // test. If all pass, following the openers always leads to an earlier position and so back
      // to the first place.
      bool opened = false;
      for (const auto& [placeId, unlocks] : ix.unlocksByPlace) {
        const auto owner = ix.places.find(placeId);
        // The >= also rules out a place that opens itself. at() finds its entry because the index
        // was built from these same kept rows.
        if (owner == ix.places.end() || owner->second.position >= ix.places.at(row._uid).position) {
          continue;
        }
        for (const PlaceLvDBRow* u : unlocks) {
          opened |= PlaceUnlock::GetKindByStr(u->_kind) == PlaceUnlock::Kind::Place &&
                    u->_val == row._uid;
        }
      }
      if (!opened) {
        r.Add(s.places.NAME, name, "_uid",
              "place " + Text(row._uid) + " is opened by no place unlock of an earlier place");
      }
    }

    // Affordable development.
    if (const auto unlocks = ix.unlocksByPlace.find(row._uid); unlocks != ix.unlocksByPlace.end()) {
      // Summed in 64 bits, so that many large 32-bit prices cannot overflow.
      int64_t price = 0;
      for (const PlaceLvDBRow* u : unlocks->second) price += u->_point;
      // The middle of the _elvs entries, rounded down for an even count: 5 entries give 3 and a
      // bound of 30 x 3 = 90 points, 4 entries give 2 and 60. No entries give 0, which std::max
      // raises to 1 so that the bound does not become 0.
      const int32_t difficulty = static_cast<int32_t>(row._elvs.size() + 1) / 2;
      const int64_t bound = int64_t{DEVELOPMENT_ADVENTURES} * std::max(difficulty, 1);
      if (price > bound) {
        r.Add(s.unlocks.NAME, "", "_point",
              fmt::format("the unlocks of place {} cost {} points, more than {} ({} won "
                          "adventures at difficulty {})",
                          row._uid, price, bound, DEVELOPMENT_ADVENTURES, std::max(difficulty, 1)));
      }
    }
  });
  if (i != expected.size()) {
    r.Add(s.places.NAME, "", "",
          Text(static_cast<int32_t>(i)) + " places, expected " +
              Text(static_cast<int32_t>(expected.size())));
  }
}

void CheckRanks(const ContentSheets& s, const ContentIndex& ix, const ContentRules& rules,
                ContentReport& r) {
  // The ranks come from the expected ids and not from the sheet, so a rank with no places at all
  // is still checked. Rules without place ids check no rank.
  std::set<int32_t> ranks;
  for (int32_t id : rules.placeIds) ranks.insert(id / 10 + 1);

  const std::array<std::pair<PlaceUnlock::Kind, std::string_view>, 4> facilities = {
      {{PlaceUnlock::Kind::Gather, "gather"},
       {PlaceUnlock::Kind::Hire, "hire"},
       {PlaceUnlock::Kind::Shop, "shop"},
       {PlaceUnlock::Kind::Smith, "smith"}}};
  for (int32_t rank : ranks) {
    for (const auto& [kind, word] : facilities) {
      bool found = false;
      for (const auto& [placeId, unlocks] : ix.unlocksByPlace) {
        // Here the rank is the one written in the place's row. Unlocks of an unknown place get
        // rank 0 and so provide no facility.
        if (ix.RankOfPlace(placeId) != rank) continue;
        for (const PlaceLvDBRow* u : unlocks) found |= PlaceUnlock::GetKindByStr(u->_kind) == kind;
      }
      if (!found) {
        r.Add(s.unlocks.NAME, "", "_kind",
              "rank " + Text(rank) + " has no " + std::string(word) + " unlock");
      }
    }
    const auto rarities = ix.raritiesByRank.find(rank);
    for (int32_t rarity = 1; rarity <= GATHER_RARITIES; ++rarity) {
      // A rank without any materials has no entry and is reported once for each rarity.
      if (rarities == ix.raritiesByRank.end() || !rarities->second.contains(rarity)) {
        r.Add(s.ingredients.NAME, "", "_rarity",
              "rank " + Text(rank) + " has no material of rarity " + Text(rarity));
      }
    }
    // Chests drop equipment of the place's rank as item level.
    for (size_t c = 0; c < CATEGORY_NAMES.size(); ++c) {
      bool found = false;
      s.equipment.ForEachKept([&](const EquipmentDBRow& row, const std::string&) {
        // Unique templates do not count here: a category whose only item at this rank is _rare is
        // still reported.
        found |= !row._rare && row._lv == rank && row._category == CATEGORY_NAMES[c];
      });
      if (!found) {
        r.Add(s.equipment.NAME, "", "_category",
              "no ordinary " + std::string(CATEGORY_NAMES[c]) + " of item level " + Text(rank));
      }
    }
    // One unique template of the rank is enough, whatever its category.
    bool unique = false;
    s.equipment.ForEachKept([&](const EquipmentDBRow& row, const std::string&) {
      unique |= row._rare && row._lv == rank;
    });
    if (!unique) {
      r.Add(s.equipment.NAME, "", "_rare", "no unique template of item level " + Text(rank));
    }
  }
}

// Values the loader takes but the game cannot play: an affix grade that no draw
// asks for, a skill that would fire every frame, a place without a battle or
// without time to run.
void CheckPlayableValues(const ContentSheets& s, ContentReport& r) {
  s.affixes.ForEachKept([&](const AffixDBRow& row, const std::string& name) {
    if (row._rarity < 1 || row._rarity > AFFIX_GRADES) {
      r.Add(s.affixes.NAME, name, "_rarity",
            fmt::format("{} is not an affix grade (1 to {})", row._rarity, AFFIX_GRADES));
    }
  });
  s.skills.ForEachKept([&](const SkillDBRow& row, const std::string& name) {
    // Written as a negated > so that a NaN fails as well, which a test for <= 0 would let through.
    // A cell whose conversion already failed is skipped, because its value is not what the sheet
    // says.
    if (!(row._cd > 0.0f) && !r.HasFault(s.skills.NAME, name, "_cd")) {
      r.Add(s.skills.NAME, name, "_cd",
            fmt::format("{} seconds, a cooldown must be above 0", row._cd));
    }
  });
  s.places.ForEachKept([&](const PlaceDBRow& row, const std::string& name) {
    if (row._wave < 1) {
      r.Add(s.places.NAME, name, "_wave", fmt::format("{} waves, at least 1", row._wave));
    }
    // Together with CheckPlaceMap this holds the first place to 1 to 10 minutes.
    if (row._timeMin < 1) {
      r.Add(s.places.NAME, name, "_timeMin", fmt::format("{} minutes, at least 1", row._timeMin));
    }
  });
}

void CheckStartingContent(const ContentSheets& s, const ContentIndex& ix, ContentReport& r) {
  std::set<int32_t> grades;
  s.affixes.ForEachKept(
      [&](const AffixDBRow& row, const std::string&) { grades.insert(row._rarity); });
  for (int32_t grade = 1; grade <= AFFIX_GRADES; ++grade) {
    if (!grades.contains(grade)) {
      r.Add(s.affixes.NAME, "", "_rarity", "no affix of grade " + Text(grade));
    }
  }
  for (int32_t id : FIRST_PARTY_JOBS) {
    if (!ix.jobs.contains(id)) {
      r.Add(s.jobs.NAME, "", "_uid", "no job " + Text(id) + " (first party)");
    }
  }
  for (int32_t id : STARTING_TEMPLATES) {
    if (!ix.templates.contains(id)) {
      r.Add(s.equipment.NAME, "", "_uid", "no template " + Text(id) + " (starting equipment)");
    }
  }
  // The index has no set of recipe ids, so one is gathered here.
  std::set<int32_t> recipes;
  s.recipes.ForEachKept(
      [&](const RecipeDBRow& row, const std::string&) { recipes.insert(row._uid); });
  for (int32_t id : ALWAYS_OPEN_RECIPES) {
    if (!recipes.contains(id)) {
      r.Add(s.recipes.NAME, "", "_uid", "no recipe " + Text(id) + " (always open)");
    }
  }
  for (std::string_view code : STARTING_MATERIALS) {
    // The code goes through the same conversion that the index applied to _category, so both sides
    // compare as kinds and not as text.
    if (!ix.HasMaterial(STARTING_MATERIAL_RANK, Ingredient::GetKindByStr(code))) {
      r.Add(s.ingredients.NAME, "", "_category",
            "no rank " + Text(STARTING_MATERIAL_RANK) + " material of kind \"" + std::string(code) +
                "\" (starting material)");
    }
  }
}

}  // namespace

// The order here is the order of the faults in the report. The report must be the one the sheets
// were loaded into, since CheckPlayableValues asks it which cells failed to convert.
void DesignCheck::Run(const ContentSheets& sheets, const ContentIndex& index,
                      const ContentRules& rules, ContentReport& report) {
  CheckPlaceMap(sheets, index, rules, report);
  CheckRanks(sheets, index, rules, report);
  CheckStartingContent(sheets, index, report);
  CheckPlayableValues(sheets, report);
}

}  // namespace tabiji
