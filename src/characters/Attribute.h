#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabiji {

// The five attributes of a character, always listed in the order str, mag, vit,
// agi, luk (constructor lists, GetList, the saved roster). Level-dependent base
// stats are derived from them (Status::GenStatus); luck feeds only the treasure
// and trap powers.
class Attribute {
 public:
  enum class Kind { STR = 0, MAG = 1, VIT = 2, AGI = 3, LUK = 4 };

  int32_t str = 0;
  int32_t mag = 0;
  int32_t vit = 0;
  int32_t agi = 0;
  int32_t luk = 0;

  Attribute() = default;
  Attribute(int32_t str, int32_t mag, int32_t vit, int32_t agi, int32_t luk);
  // Elements 0..4 in canonical order. A shorter list (a damaged save) leaves the
  // missing attributes at 0 and logs; extra elements are ignored.
  explicit Attribute(const std::vector<int32_t>& list);

  // Field-by-field sum; an empty list gives all zeros.
  static Attribute Sum(const std::vector<Attribute>& attrList);

  // Anything that is not STR, MAG, VIT or AGI sets luk.
  void Set(Kind kind, int32_t v);
  // "str", "mag", "vit", "agi"; any other text sets luk.
  void SetAttribute(std::string_view attrKind, int32_t val);

  // True when every field is at least the same field of `compare`.
  bool EnoughAttribute(const Attribute& compare) const;
  std::vector<int32_t> GetList() const;

  // Each value uniform in 0..maxVal inclusive, drawn in canonical order.
  static Attribute GenRandomAttribute(int32_t maxVal);

  // One value for display: plain up to 4, orange from 5, red from 10.
  static std::string ToString(int32_t v);
  // Grade label for 0..15; anything else logs "OUTBOUND" and gives "S".
  static std::string ToStringAttribute(int32_t v);
  // Development text: "Attr:" and the five values.
  std::string ToString() const;

  friend bool operator==(const Attribute&, const Attribute&) = default;
};

}  // namespace tabiji
