#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace tabiji {

// The ranges the numbers of a save may take, mended on loading before the
// entry is decoded: a number outside its range is brought to the nearest
// sound value (a party position outside 1..5, or one held twice, to the
// reserve), or the record that cannot be played is dropped. Each change writes
// a log line naming the entry. Fields of the wrong type are left alone for
// decoding to refuse.
class SaveRanges {
 public:
  // Far beyond what levelling reaches, and far from overflowing a stat sum.
  static constexpr int32_t MAX_ATTRIBUTE = 9999;
  // The adventure lengths the game understands.
  static constexpr int32_t MIN_TIME_MULTI = 1;
  static constexpr int32_t MAX_TIME_MULTI = 5;

  using json = nlohmann::json;

  static void Players(json& value, std::string_view key);
  static void Ingredients(json& value, std::string_view key);
  // A count that cannot be negative: money, stones.
  static void Count(json& value, std::string_view key);
  // Every element of a list of counts (the rebirth values).
  static void Counts(json& value, std::string_view key);
  // The value half of every [id, value] pair (craft counts, place points).
  static void PairCounts(json& value, std::string_view key);
  static void Volumes(json& value, std::string_view key);
  // False (and logged) when the saved adventure cannot be played.
  static bool PlayableAdventure(const json& value, std::string_view key);
};

}  // namespace tabiji
