/*
 * Builds, sums, compares and displays the block of five attributes. The list constructor and
 * GetList share one order, so a list written by one reads back unchanged through the other. Both
 * setters funnel an unknown kind into luk instead of rejecting it. There are two separate display
 * scales: one colours a number, the other looks up a grade label by index.
 */
#include "characters/Attribute.h"

#include <fmt/format.h>

#include <array>

#include "characters/StatMath.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace tabiji {

namespace {

constexpr std::string_view CHANNEL = "characters";

// The first entry carries its own colour tag; the designers wrote it that way.
const std::array<std::string, 16> GRADE_LABELS = {
    "<color=\"orange\">G(0) ",
    "G+",
    "F ",
    "F+",
    "E ",
    "E+",
    "D ",
    "D+",
    "C ",
    "C+",
    "B ",
    "B+",
    "A ",
    "A+",
    "S ",
    "S+",
};

}  // namespace

Attribute::Attribute(int32_t str, int32_t mag, int32_t vit, int32_t agi, int32_t luk)
    : str(str), mag(mag), vit(vit), agi(agi), luk(luk) {}

Attribute::Attribute(const std::vector<int32_t>& list) {
  // Pointers in canonical order let one loop fill whatever prefix the list has: {7, 3} sets str to
  // 7 and mag to 3, while vit, agi and luk keep the 0 of their member initialisers.
  int32_t* fields[] = {&str, &mag, &vit, &agi, &luk};
  for (std::size_t i = 0; i < 5 && i < list.size(); ++i) *fields[i] = list[i];
  if (list.size() < 5) {
    engine::Log::Error(CHANNEL,
                       fmt::format("Attribute list has {} values, expected 5", list.size()));
  }
}

Attribute Attribute::Sum(const std::vector<Attribute>& attrList) {
  Attribute total;
  for (const Attribute& a : attrList) {
    total.str = StatMath::Add(total.str, a.str);
    total.mag = StatMath::Add(total.mag, a.mag);
    total.vit = StatMath::Add(total.vit, a.vit);
    total.agi = StatMath::Add(total.agi, a.agi);
    total.luk = StatMath::Add(total.luk, a.luk);
  }
  return total;
}

void Attribute::Set(Kind kind, int32_t v) {
  switch (kind) {
    case Kind::STR:
      str = v;
      break;
    case Kind::MAG:
      mag = v;
      break;
    case Kind::VIT:
      vit = v;
      break;
    case Kind::AGI:
      agi = v;
      break;
    default:
      luk = v;
      break;
  }
}

// The match is exact and case-sensitive, so "STR" or a misspelt name changes luk without any log
// entry.
void Attribute::SetAttribute(std::string_view attrKind, int32_t val) {
  if (attrKind == "str") {
    str = val;
  } else if (attrKind == "mag") {
    mag = val;
  } else if (attrKind == "vit") {
    vit = val;
  } else if (attrKind == "agi") {
    agi = val;
  } else {
    luk = val;
  }
}

bool Attribute::EnoughAttribute(const Attribute& compare) const {
  // Two blocks can each fail against the other: 5,0,0,0,0 and 0,5,0,0,0 give false both ways, so a
  // false result does not mean the other block is enough.
  return str >= compare.str && mag >= compare.mag && vit >= compare.vit && agi >= compare.agi &&
         luk >= compare.luk;
}

std::vector<int32_t> Attribute::GetList() const {
  return {str, mag, vit, agi, luk};
}

Attribute Attribute::GenRandomAttribute(int32_t maxVal) {
  // The generator's upper bound is exclusive; saturate so the largest int does not wrap.
  const int32_t upper = StatMath::Add(maxVal, 1);
  Attribute a;
  // Separate statements fix the order of the draws; as arguments of one constructor call their
  // evaluation order would be unspecified.
  a.str = engine::Random::Range(0, upper);
  a.mag = engine::Random::Range(0, upper);
  a.vit = engine::Random::Range(0, upper);
  a.agi = engine::Random::Range(0, upper);
  a.luk = engine::Random::Range(0, upper);
  return a;
}

std::string Attribute::ToString(int32_t v) {
  // Negative values also leave here without a tag. 4 stays plain, 9 is still orange and 10 is the
  // first red.
  if (v <= 4) return std::to_string(v);
  const char* color = v <= 9 ? "orange" : "red";
  return std::string("<color=\"") + color + "\">" + std::to_string(v) + "</color>";
}

std::string Attribute::ToStringAttribute(int32_t v) {
  // Both bounds are tested while the value is signed, because -1 cast to size_t would become a
  // huge index.
  if (v < 0 || v >= static_cast<int32_t>(GRADE_LABELS.size())) {
    engine::Log::Error(CHANNEL, "OUTBOUND");
    return "S";
  }
  return GRADE_LABELS[static_cast<std::size_t>(v)];
}

std::string Attribute::ToString() const {
  return "Attr:" + std::to_string(str) + " " + std::to_string(mag) + " " + std::to_string(vit) +
         " " + std::to_string(agi) + " " + std::to_string(luk);
}

}  // namespace tabiji
