#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/widgets/SpriteRef.h"

namespace tabiji {

struct PlaceLvDBRow;
class TextArena;

// One development step of a place, bought once with the place's points: it
// opens a facility, another place or a smithy's recipes, or adds a lasting
// bonus. One row of the development table; only `unlocked` changes afterwards.
class PlaceUnlock {
 public:
  enum class Kind {
    Adv = 0,
    Invest = 1,
    Place = 2,
    Gather = 3,
    Shop = 4,
    Hire = 5,
    Smith = 6,
    Drop = 7,
    Rare = 8,
    Success = 9,
    AdvRare = 10,
    AdvExp = 11,
    AdvTime = 12,
    Unknown = 13,
  };

  bool unlocked = false;
  // Unique over all places.
  int32_t id = 0;
  // Title and description view the development table's text, or (a description
  // with {0} filled in with val) the arena the unlock was built with.
  std::string_view title;
  std::string_view desc;
  int32_t placeId = 0;
  // The unlock of the same place to buy first; 0 or less for none.
  int32_t openId = 0;
  // The price in place points.
  int32_t point = 0;
  // The kind's parameter: a place, facility or smithy id, or a bonus amount.
  int32_t val = 0;
  Kind kind = Kind::Unknown;

  PlaceUnlock() = default;
  PlaceUnlock(const PlaceLvDBRow& row, TextArena& texts);
  // The place screen's two fixed entries (adventure set-up, development list).
  PlaceUnlock(Kind kind, int32_t val, std::string_view title);

  // Exact, case-sensitive; anything else is Unknown.
  static Kind GetKindByStr(std::string_view str);
  // The entry's icon, by its kind.
  engine::SpriteRef GetSprite() const;
  // The kinds listed as menu entries of the place screen.
  bool IsMenu() const;
  // "" for an empty mode, else the kind's label ("Unknown" for most kinds).
  static std::string ToStringKind(Kind k, std::string_view mode);

  // `pattern` with every "{0}" replaced by `val` and "{{", "}}" read as single
  // braces. Any other brace item is kept as written and logged.
  static std::string FormatDesc(std::string_view pattern, int32_t val);
  // The same, written over `text`.
  static void FormatDesc(std::string_view pattern, int32_t val, std::string& text);
};

}  // namespace tabiji
