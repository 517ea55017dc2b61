/*
 * Brings out-of-range numbers in a parsed save entry back into range, in place, before the entry
 * is decoded into game types. The public functions look for numbers in the shape they expect,
 * Field picks an element out of a record, and Clamp replaces a bad integer after Mended has logged
 * it. A value of another shape or type passes through unchanged, so decoding still meets the
 * fault. PlayableAdventure changes nothing and only gives a verdict.
 */
#include "save/SaveRanges.h"

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "characters/PartyMgr.h"
#include "engine/Log.h"
#include "items/InventoryMgr.h"

namespace tabiji {
namespace {

constexpr int32_t INT32_MAX_VALUE = std::numeric_limits<int32_t>::max();

// Must run before the field is overwritten: `was` refers to the field itself, so afterwards the
// log would show the mended number twice.
void Mended(std::string_view key, std::string_view what, const nlohmann::json& was, int64_t now) {
  engine::Log::Warning("save", "save entry " + std::string(key) + ": " + std::string(what) + " " +
                                   was.dump() + " is out of range; read as " + std::to_string(now));
}

// An integer field as int64 (JSON keeps non-negative numbers unsigned; the
// few beyond int64 read as its maximum); nullopt for any other type.
std::optional<int64_t> AsInt(const nlohmann::json& field) {
  if (field.is_number_unsigned()) {
    uint64_t v = field.get<uint64_t>();
    // A plain cast would turn 2^63 into a negative number, and Clamp would then pick the low bound
    // instead of the high one.
    return v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
               ? std::numeric_limits<int64_t>::max()
               : static_cast<int64_t>(v);
  }
  if (field.is_number_integer()) return field.get<int64_t>();
  return std::nullopt;
}

// Brings an integer field into lo..hi.
void Clamp(nlohmann::json& field, int64_t lo, int64_t hi, std::string_view key,
           std::string_view what) {
  std::optional<int64_t> v = AsInt(field);
  if (!v || (*v >= lo && *v <= hi)) return;
  int64_t now = *v < lo ? lo : hi;
  Mended(key, what, field, now);
  field = now;
}

// Null for a non-array or a record that is too short, so callers skip that field and still mend
// the others.
nlohmann::json* Field(nlohmann::json& record, size_t index) {
  if (!record.is_array() || record.size() <= index) return nullptr;
  return &record[index];
}

}  // namespace

void SaveRanges::Players(json& value, std::string_view key) {
  if (!value.is_array()) return;
  // Positions claimed so far. The first player in saved order keeps a contested position, and 0 is
  // not entered, so several players can share the reserve: 2, 0, 2, 7 become 2, 0, 0, 0.
  std::set<int64_t> taken;
  for (json& player : value) {
    if (json* exp = Field(player, 2)) Clamp(*exp, 0, INT32_MAX_VALUE, key, "total experience");
    if (json* position = Field(player, 3); position != nullptr && AsInt(*position)) {
      int64_t p = *AsInt(*position);
      if (p < 0 || p > 5 || (p > 0 && !taken.insert(p).second)) {
        Mended(key, "position (outside the party or held twice)", *position, 0);
        *position = 0;
      }
    }
    if (json* attributes = Field(player, 4); attributes != nullptr && attributes->is_array()) {
      for (json& a : *attributes) Clamp(a, 0, MAX_ATTRIBUTE, key, "attribute");
    }
  }
}

void SaveRanges::Ingredients(json& value, std::string_view key) {
  if (!value.is_array()) return;
  for (json& stack : value) {
    if (json* count = Field(stack, 1)) {
      Clamp(*count, 0, InventoryMgr::MAX_INGREDIENT_NUM, key, "material count");
    }
  }
}

void SaveRanges::Count(json& value, std::string_view key) {
  Clamp(value, 0, INT32_MAX_VALUE, key, "count");
}

void SaveRanges::Counts(json& value, std::string_view key) {
  if (!value.is_array()) return;
  for (json& v : value) Clamp(v, 0, INT32_MAX_VALUE, key, "value");
}

void SaveRanges::PairCounts(json& value, std::string_view key) {
  if (!value.is_array()) return;
  for (json& pair : value) {
    if (json* v = Field(pair, 1)) Clamp(*v, 0, INT32_MAX_VALUE, key, "value");
  }
}

void SaveRanges::Volumes(json& value, std::string_view key) {
  if (!value.is_array()) return;
  for (json& v : value) {
    if (!v.is_number()) continue;
    double d = v.get<double>();
    // Compared as a double because Clamp skips fractions: 1.5 becomes 1.0, and an integer 1
    // passes.
    if (d >= 0.0 && d <= 1.0) continue;
    double now = d < 0.0 ? 0.0 : 1.0;
    engine::Log::Warning("save", "save entry " + std::string(key) + ": volume " + v.dump() +
                                     " is out of range; read as " + std::to_string(now));
    v = now;
  }
}

bool SaveRanges::PlayableAdventure(const json& value, std::string_view key) {
  if (!value.is_array() || value.size() != 4) return true;  // decoding refuses the shape
  const json& multi = value[2];
  const json& difficulty = value[3];
  // A field that is not an integer counts as within, which leaves it for decoding to refuse
  // instead of dropping it here as unplayable.
  auto within = [](const json& v, int64_t lo, int64_t hi) {
    std::optional<int64_t> n = AsInt(v);
    return !n || (*n >= lo && *n <= hi);
  };
  if (within(multi, MIN_TIME_MULTI, MAX_TIME_MULTI) && within(difficulty, 1, INT32_MAX_VALUE)) {
    return true;
  }
  engine::Log::Error("save", "save entry " + std::string(key) + ": the adventure " + value.dump() +
                                 " has a length or difficulty the game cannot play; dropped");
  return false;
}

}  // namespace tabiji
