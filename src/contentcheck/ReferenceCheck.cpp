/*
 * Walks the content sheets row by row and adds a fault to the report for each cell that does not
 * fit the code or another sheet. Run calls six check functions in turn; they pass nothing to one
 * another and share just the sheets, the index and the report. Each binds a sheet, a column id and
 * the report in a Column, then gives it row names with conditions to test. Stat words are tried on
 * the game's own parser and judged by whether it logs anything. A fault does not end the run, so
 * one pass can gather many.
 */
#include "contentcheck/ReferenceCheck.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "characters/Status.h"
#include "contentcheck/ContentIndex.h"
#include "contentcheck/ContentReport.h"
#include "contentcheck/ContentSheets.h"
#include "engine/Log.h"
#include "items/Item.h"
#include "town/Place.h"
#include "town/PlaceUnlock.h"

namespace tabiji {
namespace {

// The words the code reads from the skill and job sheets. "one" and "none" are
// the words the sheets use for the fallbacks (one opponent, no scaling).
constexpr std::array<std::string_view, 5> TARGET_WORDS = {"one", "all", "self", "us", "heal"};
constexpr std::array<std::string_view, 4> VAL_BASE_WORDS = {"str", "mag", "all", "none"};
constexpr std::array<std::string_view, 7> EQUIP_KIND_WORDS = {"sword",  "axe",   "mace", "staff",
                                                              "katana", "heavy", "light"};

template <size_t N>
bool IsOneOf(const std::array<std::string_view, N>& words, std::string_view word) {
  // The match is exact, so a word in another case, with a stray space or left empty fails.
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The quotes keep an empty cell or a trailing space visible in a message.
std::string Quote(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The two overloads let RequireUnique print a key of either type: the number 7 stays 7, a word
// comes out in quotes.
std::string Text(int32_t value) {
  return std::to_string(value);
}
std::string Text(std::string_view value) {
  return Quote(value);
}
template <class List>
std::string Count(const List& list) {
  return std::to_string(list.size());
}

// Why `key` is not a stat key, or "" when it is: the game's own conversion decides.
std::string StatKeyFault(std::string_view key) {
  // The capture has to exist before the conversion runs, because a log entry is the sign by which
  // an unknown key is recognised here.
  engine::LogCapture capture;
  Status status;
  // The value 0 and the local status are throwaways; the key alone is being tested.
  Status::ConvertStatusFromString(status, key, 0);
  return capture.Entries().empty() ? "" : Quote(key) + " is not a stat key";
}

// Why `entry` is not a stat string, or "" when it is: the whole entry must be a
// lowercase key and a signed number (the game's parser would skip stray text),
// and the game's parser must take it without a log line.
std::string StatStringFault(std::string_view entry) {
  // Static, so the pattern is compiled once and not for each entry. A minus is the only sign it
  // takes: "str10" and "str-5" match, while "Str5", "str+5" and "str 5" do not.
  static const std::regex STAT_STRING("([a-z]+)-?[0-9]+");
  std::cmatch match;
  if (!std::regex_match(entry.begin(), entry.end(), match, STAT_STRING)) {
    return Quote(entry) + " is not a stat string (a lowercase key and a signed number)";
  }
  // The key is tried before the whole entry, so an unknown key is reported as such and not through
  // a line of the parser. The capture inside that call has ended before the next one begins.
  if (std::string fault = StatKeyFault(match[1].str()); !fault.empty()) return fault;
  engine::LogCapture capture;
  // The parsed result is dropped; what counts is whether parsing logged, and the first logged
  // message becomes the fault's text.
  Status::DivideStatusAndVal(entry);
  return capture.Entries().empty() ? "" : Quote(entry) + ": " + capture.Entries()[0].message;
}

// Reports, on the rows of one sheet, faults found in one column.
template <class Sheet>
class Column {
 public:
  // The sheet type is deduced from the argument, so callers write just Column(s.jobs, ...). The
  // sheet and the report are held by reference and the id as a view, so all three must outlive the
  // column.
  Column(const Sheet& sheet, std::string_view id, ContentReport& report)
      : sheet_(sheet), id_(id), report_(report) {}

  void Fault(const std::string& row, std::string message) const {
    report_.Add(Sheet::NAME, row, id_, std::move(message));
  }
  // The message comes as a function so that its text is built only for a cell that fails.
  void Require(const std::string& row, bool ok, const std::function<std::string()>& message) const {
    if (!ok) Fault(row, message());
  }
  // `what` completes the sentence "no <what> <id>": "skill" with id 12 reads "no skill 12".
  void RequireIn(const std::string& row, int32_t id, const std::set<int32_t>& ids,
                 std::string_view what) const {
    Require(row, ids.contains(id), [&] { return "no " + std::string(what) + " " + Text(id); });
  }
  // Each bad entry adds a fault of its own, so one cell can yield several.
  void RequireStatStrings(const std::string& row, std::span<const std::string_view> entries) const {
    for (const std::string_view entry : entries) {
      if (std::string fault = StatStringFault(entry); !fault.empty()) Fault(row, fault);
    }
  }
  // Every kept row's value of `field` differs from the other rows'.
  template <class Row, class Value>
  void RequireUnique(Value Row::*field) const {
    std::map<Value, std::string> first;
    sheet_.ForEachKept([&](const Row& row, const std::string& name) {
      // emplace leaves an existing entry alone, so the first row stays the holder of a value. If
      // rows A, B and C all carry 7, then B and C are reported and both name A.
      const auto [at, fresh] = first.emplace(row.*field, name);
      if (!fresh) Fault(name, Text(row.*field) + " is already used by " + at->second);
    });
  }

 private:
  const Sheet& sheet_;
  std::string_view id_;
  ContentReport& report_;
};

void CheckUniqueKeys(const ContentSheets& s, ContentReport& r) {
  // The ids by which saves and lookups name records; a repeated id hides the later row.
  Column(s.affixes, "_uid", r).RequireUnique(&AffixDBRow::_uid);
  Column(s.enemies, "_uid", r).RequireUnique(&EnemyDBRow::_uid);
  // Enemy groups and bosses name enemies by kind, not by _uid, so the kind must be unique as well.
  Column(s.enemies, "_kind", r).RequireUnique(&EnemyDBRow::_kind);
  Column(s.equipment, "_uid", r).RequireUnique(&EquipmentDBRow::_uid);
  Column(s.gathers, "_uid", r).RequireUnique(&GatherDBRow::_uid);
  Column(s.hires, "_uid", r).RequireUnique(&HireDBRow::_uid);
  Column(s.ingredients, "_uid", r).RequireUnique(&IngredientDBRow::_uid);
  Column(s.jobs, "_uid", r).RequireUnique(&JobDBRow::_uid);
  Column(s.places, "_uid", r).RequireUnique(&PlaceDBRow::_uid);
  Column(s.unlocks, "_uid", r).RequireUnique(&PlaceLvDBRow::_uid);
  Column(s.recipes, "_uid", r).RequireUnique(&RecipeDBRow::_uid);
  Column(s.skills, "_uid", r).RequireUnique(&SkillDBRow::_uid);
}

// The skills are read before the jobs because the job loop asks the set collected here whether a
// job has a skill at all.
void CheckSkillsAndJobs(const ContentSheets& s, const ContentIndex& ix, ContentReport& r) {
  std::set<int32_t> jobsWithSkills;
  s.skills.ForEachKept([&](const SkillDBRow& row, const std::string& name) {
    jobsWithSkills.insert(row._jobId);
    // Job 0 holds the enemies' skills.
    if (row._jobId != 0) Column(s.skills, "_jobId", r).RequireIn(name, row._jobId, ix.jobs, "job");
    Column(s.skills, "_target", r).Require(name, IsOneOf(TARGET_WORDS, row._target), [&] {
      return Quote(row._target) + " is not a target word";
    });
    Column(s.skills, "_valBase", r).Require(name, IsOneOf(VAL_BASE_WORDS, row._valBase), [&] {
      return Quote(row._valBase) + " is not a scaling word";
    });
    // An empty _statusType is allowed and skips the stat key test.
    if (!row._statusType.empty()) {
      const std::string fault = StatKeyFault(row._statusType);
      Column(s.skills, "_statusType", r).Require(name, fault.empty(), [&] { return fault; });
    }
  });
  s.jobs.ForEachKept([&](const JobDBRow& row, const std::string& name) {
    // What is lacking is a skill row, which has no name to report, so the fault goes to the job's
    // own _uid.
    Column(s.jobs, "_uid", r).Require(name, jobsWithSkills.contains(row._uid), [&] {
      return "no skill has _jobId " + Text(row._uid);
    });
    const Column effects(s.jobs, "_effects", r);
    effects.RequireStatStrings(name, row._effects);
    // The two lists run in parallel, so their lengths must agree; the level values themselves are
    // not looked at.
    Column(s.jobs, "_effectLvs", r)
        .Require(name, row._effectLvs.size() == row._effects.size(), [&] {
          return Count(row._effectLvs) + " entries, but _effects has " + Count(row._effects);
        });
    for (const std::string_view kind : row._equipKinds) {
      Column(s.jobs, "_equipKinds", r).Require(name, IsOneOf(EQUIP_KIND_WORDS, kind), [&] {
        return Quote(kind) + " is not an equipment kind";
      });
    }
  });
}

// Checks the enemies' skills, then the level table. A missing kind "n1" is reported with an empty
// row name because no single row is at fault.
void CheckEnemiesAndLevels(const ContentSheets& s, const ContentIndex& ix, ContentReport& r) {
  const Column skillIds(s.enemies, "_skillIds", r);
  s.enemies.ForEachKept([&](const EnemyDBRow& row, const std::string& name) {
    // An empty list needs its own test, since the loop below would pass over it without a fault.
    skillIds.Require(name, !row._skillIds.empty(), [] { return std::string("no skills"); });
    for (int32_t id : row._skillIds) skillIds.RequireIn(name, id, ix.skills, "skill");
  });
  // The fallback kind of every failed lookup and the kind of the power the place screen shows.
  Column(s.enemies, "_kind", r).Require("", ix.enemyKinds.contains("n1"), [] {
    return std::string("no enemy kind \"n1\"");
  });

  const Column totalExp(s.levels, "_totalExp", r);
  // Each level is compared with the row just before it, and the rise must be strict: 0, 10, 25
  // passes, 0, 10, 10 fails at the third row. A failing row still serves as the next one's
  // measure, so in 0, 50, 20, 30 only the 20 is reported.
  for (size_t i = 0; i < s.levels.Rows().size(); ++i) {
    const int32_t exp = s.levels.Rows()[i]._totalExp;
    if (i == 0) {
      totalExp.Require(s.levels.RowName(i), exp == 0,
                       [&] { return Text(exp) + ", the first level needs 0"; });
    } else {
      const int32_t before = s.levels.Rows()[i - 1]._totalExp;
      totalExp.Require(s.levels.RowName(i), exp > before, [&] {
        return Text(exp) + " does not rise above " + Text(before) + " of " +
               s.levels.RowName(i - 1);
      });
    }
  }
}

void CheckPlaces(const ContentSheets& s, const ContentIndex& ix, ContentReport& r) {
  const auto& groups = Place::enemyKindsBase;
  s.places.ForEachKept([&](const PlaceDBRow& row, const std::string& name) {
    const Column eType(s.places, "_eType", r);
    // The range test has to come first, because the other branch uses _eType as an index into the
    // groups. The image count is also left out for a bad group, as there is nothing to compare it
    // with.
    if (row._eType < 0 || row._eType >= static_cast<int32_t>(groups.size())) {
      eType.Fault(name, Text(row._eType) + " is not an enemy group (0 to " +
                            Text(static_cast<int32_t>(groups.size()) - 1) + ")");
    } else {
      const std::vector<std::string>& kinds = groups[static_cast<size_t>(row._eType)];
      for (const std::string& kind : kinds) {
        eType.Require(name, ix.enemyKinds.contains(kind), [&] {
          return "group " + Text(row._eType) + " needs the enemy kind " + Quote(kind);
        });
      }
      // An enemy's picture is the entry at its kind's position.
      Column(s.places, "_eImage", r).Require(name, row._eImage.size() == kinds.size(), [&] {
        return Count(row._eImage) + " entries, but group " + Text(row._eType) + " has " +
               Count(kinds) + " kinds";
      });
    }
    const auto bossType = static_cast<Place::BossType>(row._bossType);
    Column(s.places, "_bossType", r).Require(name, row._bossType >= 0 && row._bossType <= 4, [&] {
      return Text(row._bossType) + " is not a boss type (0 to 4)";
    });
    // Just the two types without a boss leave _bossKind unchecked. A type outside 0 to 4 also gets
    // here, so such a row can receive a second fault for its boss kind.
    if (bossType != Place::BossType::NOBOSS_3ENEMY && bossType != Place::BossType::NOBOSS_5ENEMY) {
      Column(s.places, "_bossKind", r).Require(name, ix.enemyKinds.contains(row._bossKind), [&] {
        return row._bossKind.empty() ? "empty, but boss type " + Text(row._bossType) + " has a boss"
                                     : "no enemy kind " + Quote(row._bossKind);
      });
    }
    const Column elvs(s.places, "_elvs", r);
    // More than three entries are accepted, and the loop below tests the extra ones too.
    elvs.Require(name, row._elvs.size() >= 3, [&] {
      return Count(row._elvs) + " entries, at least 3 needed (one per difficulty)";
    });
    for (int32_t lv : row._elvs) {
      // Levels count from 1, so with 50 rows in the level table both 0 and 51 are faults.
      elvs.Require(name, lv >= 1 && lv <= ix.levelCount, [&] {
        return "level " + Text(lv) + " is outside the level table (1 to " + Text(ix.levelCount) +
               ")";
      });
    }
  });
}

// A material kind named by a recipe or a gathering spot: a known code that exists at `rank`.
std::string MaterialFault(std::string_view code, int32_t rank, const ContentIndex& ix) {
  // The code is resolved before the rank is looked at, so a misspelt code is not reported as a
  // missing material. The text is returned and not added to the report, which lets the gathering
  // check append the place to it.
  const Ingredient::Kind kind = Ingredient::GetKindByStr(code);
  if (kind == Ingredient::Kind::Unknown) return Quote(code) + " is not a material kind";
  if (!ix.HasMaterial(rank, kind)) {
    return "no rank " + Text(rank) + " material of kind " + Quote(code);
  }
  return "";
}

void CheckItems(const ContentSheets& s, const ContentIndex& ix, ContentReport& r) {
  // Collected before the recipes are read, since a recipe's smithy must be among these values.
  // CheckUnlocksAndGathers tests the opposite direction, that a smith unlock names a smithy found
  // in the index.
  std::set<int32_t> smithUnlockVals;
  s.unlocks.ForEachKept([&](const PlaceLvDBRow& row, const std::string&) {
    if (PlaceUnlock::GetKindByStr(row._kind) == PlaceUnlock::Kind::Smith) {
      smithUnlockVals.insert(row._val);
    }
  });
  s.recipes.ForEachKept([&](const RecipeDBRow& row, const std::string& name) {
    const Column ings(s.recipes, "_ings", r);
    for (const std::string_view code : row._ings) {
      // The material must exist at the recipe's own rank; the same kind at another rank does not
      // count.
      if (std::string fault = MaterialFault(code, row._rank, ix); !fault.empty()) {
        ings.Fault(name, fault);
      }
    }
    Column(s.recipes, "_ingNums", r).Require(name, row._ingNums.size() == row._ings.size(), [&] {
      return Count(row._ingNums) + " entries, but _ings has " + Count(row._ings);
    });
    Column(s.recipes, "_targetId", r).RequireIn(name, row._targetId, ix.templates, "template");
    // The crafting screen names the unlock that opens a smithy's recipes.
    if (row._smithId != 0) {
      // The odd wording completes RequireIn's sentence: smithy 3 reads "no smith unlock opens
      // smithy 3". A _smithId of 0 needs no unlock and is skipped.
      Column(s.recipes, "_smithId", r)
          .RequireIn(name, row._smithId, smithUnlockVals, "smith unlock opens smithy");
    }
  });
  s.hires.ForEachKept([&](const HireDBRow& row, const std::string& name) {
    const Column jobIds(s.hires, "_jobIds", r);
    jobIds.Require(name, !row._jobIds.empty(), [] { return std::string("no jobs"); });
    for (int32_t id : row._jobIds) jobIds.RequireIn(name, id, ix.jobs, "job");
  });
  s.shops.ForEachKept([&](const ShopDBRow& row, const std::string& name) {
    // An _equipId of 0 is let through as naming no template.
    if (row._equipId != 0) {
      Column(s.shops, "_equipId", r).RequireIn(name, row._equipId, ix.templates, "template");
    }
  });
  s.equipment.ForEachKept([&](const EquipmentDBRow& row, const std::string& name) {
    Column(s.equipment, "_category", r)
        .Require(name, Item::FindCategoryByName(row._category).has_value(),
                 [&] { return Quote(row._category) + " is not an equipment category"; });
    Column(s.equipment, "_effect", r).RequireStatStrings(name, row._effect);
  });
  s.affixes.ForEachKept([&](const AffixDBRow& row, const std::string& name) {
    // The affix _category is a stat key, unlike the equipment column of the same name, which holds
    // an item category.
    const std::string fault = StatKeyFault(row._category);
    Column(s.affixes, "_category", r).Require(name, fault.empty(), [&] { return fault; });
  });
}

void CheckUnlocksAndGathers(const ContentSheets& s, const ContentIndex& ix, ContentReport& r) {
  std::set<int32_t> placeIds;
  // RequireIn takes a set of ids, while the index keeps places in a map, so the keys are copied
  // out. The table below points at this set, which therefore has to live as long as it does.
  for (const auto& [id, info] : ix.places) placeIds.insert(id);
  // What the value of each opening kind names.
  const std::map<PlaceUnlock::Kind, std::pair<const std::set<int32_t>*, std::string_view>> targets =
      {{PlaceUnlock::Kind::Place, {&placeIds, "place"}},
       {PlaceUnlock::Kind::Gather, {&ix.gathers, "gathering spot"}},
       {PlaceUnlock::Kind::Shop, {&ix.shops, "shop"}},
       {PlaceUnlock::Kind::Hire, {&ix.hires, "hiring offer"}},
       {PlaceUnlock::Kind::Smith, {&ix.smithies, "recipe of smithy"}}};
  // Gathering spot id -> the first place that opens it, whose rank its materials have.
  std::map<int32_t, int32_t> gatherPlace;
  s.unlocks.ForEachKept([&](const PlaceLvDBRow& row, const std::string& name) {
    const PlaceUnlock::Kind kind = PlaceUnlock::GetKindByStr(row._kind);
    Column(s.unlocks, "_kind", r).Require(name, kind != PlaceUnlock::Kind::Unknown, [&] {
      return Quote(row._kind) + " is not an unlock kind";
    });
    Column(s.unlocks, "_placeId", r).RequireIn(name, row._placeId, placeIds, "place");
    // Kinds without an entry in the table, Unknown among them, have no id to look up, so their
    // _val is left alone.
    if (const auto target = targets.find(kind); target != targets.end()) {
      Column(s.unlocks, "_val", r)
          .RequireIn(name, row._val, *target->second.first, target->second.second);
    }
    // emplace keeps the first place when several unlocks open the same spot. The gathering loop
    // further down depends on this map being complete.
    if (kind == PlaceUnlock::Kind::Gather) gatherPlace.emplace(row._val, row._placeId);

    // The prerequisite chain: within the place, and ending.
    const Column openUid(s.unlocks, "_openUid", r);
    // 0 means no prerequisite. This return and those below end the work on this row only, so a
    // test placed after them would be skipped for some rows.
    if (row._openUid == 0) return;
    // at() throws on an absent key, so the index must hold a list for the _placeId of each kept
    // unlock, even one whose place was just reported as unknown.
    const std::vector<const PlaceLvDBRow*>& own = ix.unlocksByPlace.at(row._placeId);
    const auto find = [&](int32_t id) -> const PlaceLvDBRow* {
      for (const PlaceLvDBRow* u : own) {
        if (u->_uid == id) return u;
      }
      return nullptr;
    };
    // The search covers the place's own unlocks, so an id that exists only under another place is
    // a fault too.
    const PlaceLvDBRow* next = find(row._openUid);
    if (next == nullptr) {
      openUid.Fault(name, "no unlock " + Text(row._openUid) + " of place " + Text(row._placeId));
      return;
    }
    // The chain starts with the row itself, so an unlock that requires itself is caught on the
    // first step.
    std::set<int32_t> chain = {row._uid};
    // Follows the prerequisites until one has none, one is not found or one comes up again. With 1
    // requiring 2, 2 requiring 3 and 3 requiring 2, row 1 visits 2 and 3, then fails to insert 2
    // again. Without the set this loop would never end. A link missing further along ends the walk
    // without a fault on this row.
    for (; next != nullptr && next->_openUid != 0; next = find(next->_openUid)) {
      if (!chain.insert(next->_uid).second) {
        openUid.Fault(name, "the prerequisites run in a circle; it can never be bought");
        return;
      }
    }
  });

  s.gathers.ForEachKept([&](const GatherDBRow& row, const std::string& name) {
    const Column kinds(s.gathers, "_ingredients", r);
    // A spot that no unlock opens has no place to take a rank from, so only the spelling of its
    // codes is tested.
    const auto opened = gatherPlace.find(row._uid);
    for (const std::string_view code : row._ingredients) {
      if (Ingredient::GetKindByStr(code) == Ingredient::Kind::Unknown) {
        kinds.Fault(name, Quote(code) + " is not a material kind");
      } else if (opened != gatherPlace.end()) {
        // If an unlock of place 2 opens spot 4, the materials of spot 4 must exist at the rank of
        // place 2.
        const std::string fault = MaterialFault(code, ix.RankOfPlace(opened->second), ix);
        if (!fault.empty())
          kinds.Fault(name, fault + ", gathered at place " + Text(opened->second));
      }
    }
  });
}

}  // namespace

void ReferenceCheck::Run(const ContentSheets& sheets, const ContentIndex& index,
                         ContentReport& report) {
  CheckUniqueKeys(sheets, report);
  CheckSkillsAndJobs(sheets, index, report);
  CheckEnemiesAndLevels(sheets, index, report);
  CheckPlaces(sheets, index, report);
  CheckItems(sheets, index, report);
  CheckUnlocksAndGathers(sheets, index, report);
}

}  // namespace tabiji
