#include "characters/Status.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "characters/Attribute.h"
#include "characters/StatMath.h"
#include "engine/Log.h"

namespace tabiji {

namespace {

constexpr std::string_view CHANNEL = "characters";

using Field = int32_t Status::*;

// Every numeric field, in declaration order.
constexpr std::array<Field, 19> ALL_FIELDS = {
    &Status::hp,      &Status::hpMod,   &Status::atk,          &Status::atkMod,    &Status::matk,
    &Status::matkMod, &Status::def,     &Status::defMod,       &Status::guard,     &Status::evade,
    &Status::critPer, &Status::critDmg, &Status::hit,          &Status::speed,     &Status::taunt,
    &Status::exp,     &Status::money,   &Status::openTreasure, &Status::trapEvade,
};

// The field a stat-string key names, or nullptr. "hp", "atk", "matk", "def" are
// percentages: flat values come only from the level formula and the equipment
// columns. Keys are told apart by length first, as every table cell asks.
Field FieldOfKey(std::string_view key) {
  switch (key.size()) {
    case 2:
      if (key == "hp") return &Status::hpMod;
      if (key == "cd") return &Status::speed;
      break;
    case 3:
      if (key == "atk") return &Status::atkMod;
      if (key == "def") return &Status::defMod;
      if (key == "hit") return &Status::hit;
      if (key == "exp") return &Status::exp;
      break;
    case 4:
      if (key == "matk") return &Status::matkMod;
      if (key == "open") return &Status::openTreasure;
      if (key == "trap") return &Status::trapEvade;
      break;
    case 5:
      if (key == "evade") return &Status::evade;
      if (key == "critp") return &Status::critPer;
      if (key == "critd") return &Status::critDmg;
      if (key == "taunt") return &Status::taunt;
      if (key == "money") return &Status::money;
      break;
    case 6:
      if (key == "guardp") return &Status::guard;
      break;
  }
  return nullptr;
}

// Icon order: the first non-zero of these picks the icon index.
constexpr std::array<Field, 15> ICON_FIELDS = {
    &Status::atkMod,  &Status::matkMod, &Status::defMod, &Status::guard,     &Status::evade,
    &Status::critDmg, &Status::critPer, &Status::speed,  &Status::taunt,     &Status::hpMod,
    &Status::hit,     &Status::money,   &Status::exp,    &Status::trapEvade, &Status::openTreasure,
};

bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Why the number of a stat string (minus signs, then digits, as FindStatString
// gives it) is not an int32, or nothing: more than one sign is not a number, and a
// value outside the 32-bit range is refused, never wrapped.
enum class NumberFault { NONE, NOT_A_NUMBER, OUT_OF_RANGE };

[[gnu::always_inline]] inline NumberFault ParseStatNumber(std::string_view number, int32_t& out) {
  const bool negative = !number.empty() && number[0] == '-';
  const std::string_view digits = number.substr(negative ? 1 : 0);
  if (digits.empty() || !IsDigit(digits[0])) return NumberFault::NOT_A_NUMBER;
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  uint64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > limit) return NumberFault::OUT_OF_RANGE;
  }
  out = static_cast<int32_t>(negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
  return NumberFault::NONE;
}

std::string Describe(NumberFault fault, std::string_view number) {
  if (fault == NumberFault::OUT_OF_RANGE) {
    return "value out of the 32-bit range: " + std::string(number);
  }
  return "not a number: " + std::string(number);
}

template <class Text>
std::string Join(std::span<const Text> entries, std::string_view sep) {
  std::string joined;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) joined += sep;
    joined += entries[i];
  }
  return joined;
}

// The key and the number of a stat string.
struct StatString {
  std::string_view key;
  std::string_view number;
};

// The first stat string anywhere in `text`: a run of lowercase letters, then minus
// signs and digits (so "x atk--5 y" gives "atk" and "--5", which then fails as a
// number). Every letter of the run belongs to the key. Both this and the number's
// parse are written into each caller: every table's effects go through them.
[[gnu::always_inline]] inline std::optional<StatString> FindStatString(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* start = begin;
  while (start != end) {
    if (!IsLower(*start)) {
      ++start;
      continue;
    }
    const char* keyEnd = start + 1;
    while (keyEnd != end && IsLower(*keyEnd)) ++keyEnd;
    const char* digit = keyEnd;
    while (digit != end && *digit == '-') ++digit;
    if (digit != end && IsDigit(*digit)) {
      const char* numberEnd = digit + 1;
      while (numberEnd != end && IsDigit(*numberEnd)) ++numberEnd;
      return StatString{{start, static_cast<size_t>(keyEnd - start)},
                        {keyEnd, static_cast<size_t>(numberEnd - keyEnd)}};
    }
    start = keyEnd;
  }
  return std::nullopt;
}

// The log lines of a stat string that does not parse, out of line and apart from
// the parse, which then keeps no room for building them.
[[gnu::cold, gnu::noinline]] void LogNoStatString() {
  engine::Log::Error(CHANNEL, "regex not success");
}

template <class Text>
[[gnu::cold, gnu::noinline]] void LogBadNumber(std::span<const Text> effects, NumberFault fault,
                                               std::string_view number) {
  engine::Log::Error(CHANNEL, Join(effects, ",") + "\nError:" + Describe(fault, number));
}

[[gnu::cold, gnu::noinline]] void LogUnknownKey(std::string_view key) {
  engine::Log::Error(CHANNEL, "Not found effect:" + std::string(key));
}

template <class Text>
Status FromStatStrings(std::span<const Text> effects) {
  Status status;
  for (const std::string_view effect : effects) {
    const std::optional<StatString> found = FindStatString(effect);
    if (!found) {
      LogNoStatString();
      continue;
    }
    int32_t val = 0;
    if (const NumberFault fault = ParseStatNumber(found->number, val); fault != NumberFault::NONE) {
      LogBadNumber(effects, fault, found->number);
      continue;
    }
    if (const Field field = FieldOfKey(found->key)) {
      status.*field = val;
    } else {
      LogUnknownKey(found->key);
    }
  }
  return status;
}

// truncate((mod / 100 + 1) * flat) in single precision.
int32_t ApplyMod(int32_t mod, int32_t flat) {
  return StatMath::Truncate((static_cast<float>(mod) / 100.0f + 1.0f) * static_cast<float>(flat));
}

// truncate(((value * 20) / 100 + 1) * lv) in single precision; the product is
// taken in 64 bits so a huge attribute cannot wrap before it becomes a float.
float LevelCurve(int32_t value, int32_t lv) {
  const float scaled = static_cast<float>(static_cast<int64_t>(value) * 20);
  return (scaled / 100.0f + 1.0f) * static_cast<float>(lv);
}

}  // namespace

Status::Status(int32_t hp, int32_t atk, int32_t mag, int32_t def, int32_t agi)
    : hp(hp), atk(atk), matk(mag), def(def), speed(agi) {}

void Status::SetBase(int32_t hp, int32_t atk, int32_t mag, int32_t def) {
  this->hp = hp;
  this->atk = atk;
  this->matk = mag;
  this->def = def;
}

Status Status::DivideStatusAndVal(std::string_view effect) {
  return FromStatStrings(std::span<const std::string_view>(&effect, 1));
}

Status Status::DivideStatusAndVal(const std::vector<std::string>& effects) {
  return FromStatStrings(std::span<const std::string>(effects));
}

Status Status::DivideStatusAndVal(std::span<const std::string_view> effects) {
  return FromStatStrings(effects);
}

void Status::ConvertStatusFromString(Status& status, std::string_view kind, int32_t val) {
  if (const Field field = FieldOfKey(kind)) {
    status.*field = val;
  } else {
    LogUnknownKey(kind);
  }
}

Status Status::Sum(const std::vector<Status>& statusList) {
  Status total;
  for (const Status& s : statusList) {
    for (Field f : ALL_FIELDS) total.*f = StatMath::Add(total.*f, s.*f);
    total.skills.insert(total.skills.end(), s.skills.begin(), s.skills.end());
  }
  return total;
}

void Status::MultiplyBaseStats(float val) {
  for (Field f : {&Status::hp, &Status::matk, &Status::atk, &Status::def}) {
    this->*f = StatMath::Truncate(static_cast<float>(this->*f) * val);
  }
}

Status Status::GenStatus(const Attribute& attr, int32_t lv, bool isEnemy) {
  // Doubled after the level product.
  const int32_t hpBase = StatMath::Truncate(LevelCurve(attr.vit, lv) * 2.0f);
  const int32_t atkBase = StatMath::Truncate(LevelCurve(attr.str, lv));
  const int32_t matkBase = StatMath::Truncate(LevelCurve(attr.mag, lv));
  Status status;
  if (isEnemy) {
    status.hp = StatMath::Mul(hpBase, 2);
    status.atk = atkBase;
    status.matk = matkBase;
  } else {
    status.hp = StatMath::Add(hpBase, 5);
    status.atk = StatMath::Add(atkBase, 5);
    status.matk = StatMath::Add(matkBase, 5);
  }
  status.def = StatMath::Mul(2, lv);
  status.speed = StatMath::Mul(2, attr.agi);
  return status;
}

int32_t Status::Hp() const {
  return ApplyMod(hpMod, hp);
}
int32_t Status::Atk() const {
  return ApplyMod(atkMod, atk);
}
int32_t Status::Matk() const {
  return ApplyMod(matkMod, matk);
}
int32_t Status::Def() const {
  return ApplyMod(defMod, def);
}

int32_t Status::Guard() const {
  return std::clamp(guard, 0, 100);
}
int32_t Status::Evade() const {
  return std::clamp(evade, 0, 70);
}
int32_t Status::CritPer() const {
  return std::clamp(critPer, 0, 100);
}
int32_t Status::CritDmg() const {
  return std::clamp(critDmg, 0, 200);
}
int32_t Status::Hit() const {
  return std::clamp(hit, -999, 999);
}
int32_t Status::Speed() const {
  return std::clamp(speed, -100, 300);
}

int32_t Status::Power() const {
  return StatMath::Clamp32(static_cast<int64_t>(atk) + hp / 2 + matk + def);
}

int32_t Status::GetImageId() const {
  for (std::size_t i = 0; i < ICON_FIELDS.size(); ++i) {
    if (this->*ICON_FIELDS[i] != 0) return static_cast<int32_t>(i);
  }
  return 0;
}

std::string Status::ToString() const {
  std::string text;
  auto value = [&text](const char* label, int32_t v, const char* suffix) {
    if (v == 0) return;
    text += "<style=\"m1\">";
    text += label;
    text += "</style> ";
    text += std::to_string(v);
    text += suffix;
  };
  value("HP", hp, " ");
  value("物攻", atk, " ");
  value("魔攻", matk, " ");
  value("防御", def, " ");
  value("HP", hpMod, "% ");
  value("物攻", atkMod, "% ");
  value("魔攻", matkMod, "% ");
  value("防御", defMod, "% ");
  value("Guard", guard, "% ");
  value("Evade", evade, "% ");
  value("Crit%", critPer, "% ");
  value("CritDMG", critDmg, "% ");
  value("Hit", hit, "% ");
  if (speed >= 50) {
    text += "<style=\"m1\">高速化+</style> ";
  } else if (speed >= 30) {
    text += "<style=\"m1\">高速化</style> ";
  }
  if (taunt != 0) text += "<style=\"m1\">攻撃ひきつけ</style>";
  value("EXP", exp, "% ");
  value("Money", money, "% ");
  if (trapEvade != 0) text += "<style=\"m1\">ワナ解除+</style>";
  if (openTreasure != 0) text += "<style=\"m1\">宝箱解錠+</style> ";
  return text;
}

}  // namespace tabiji
