#include "characters/Status.h"

#include <algorithm>
#include <array>
#include <charconv>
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

// The stat-string keys. "hp", "atk", "matk", "def" are percentages: flat values
// come only from the level formula and the equipment columns.
constexpr std::array<std::pair<std::string_view, Field>, 15> KEYS = {{
    {"hp", &Status::hpMod},
    {"atk", &Status::atkMod},
    {"matk", &Status::matkMod},
    {"def", &Status::defMod},
    {"guardp", &Status::guard},
    {"evade", &Status::evade},
    {"critp", &Status::critPer},
    {"critd", &Status::critDmg},
    {"hit", &Status::hit},
    {"cd", &Status::speed},
    {"taunt", &Status::taunt},
    {"exp", &Status::exp},
    {"money", &Status::money},
    {"open", &Status::openTreasure},
    {"trap", &Status::trapEvade},
}};

// Icon order: the first non-zero of these picks the icon index.
constexpr std::array<Field, 15> ICON_FIELDS = {
    &Status::atkMod,  &Status::matkMod, &Status::defMod, &Status::guard,     &Status::evade,
    &Status::critDmg, &Status::critPer, &Status::speed,  &Status::taunt,     &Status::hpMod,
    &Status::hit,     &Status::money,   &Status::exp,    &Status::trapEvade, &Status::openTreasure,
};

// Parses the whole of `text` as an int32. Returns the reason on failure; a value
// outside the 32-bit range is a failure, never wrapped.
std::string ParseInt32(std::string_view text, int32_t& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  if (ec == std::errc::result_out_of_range) {
    return "value out of the 32-bit range: " + std::string(text);
  }
  if (ec != std::errc() || ptr != end) return "not a number: " + std::string(text);
  return {};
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

bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The key and the number of a stat string.
struct StatString {
  std::string_view key;
  std::string_view number;
};

// The first stat string anywhere in `text`: a run of lowercase letters, then minus
// signs and digits (so "x atk--5 y" gives "atk" and "--5", which then fails as a
// number). Every letter of the run belongs to the key.
std::optional<StatString> FindStatString(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    if (!IsLower(text[start])) {
      ++start;
      continue;
    }
    size_t keyEnd = start;
    while (keyEnd < text.size() && IsLower(text[keyEnd])) ++keyEnd;
    size_t digit = keyEnd;
    while (digit < text.size() && text[digit] == '-') ++digit;
    if (digit < text.size() && IsDigit(text[digit])) {
      size_t end = digit;
      while (end < text.size() && IsDigit(text[end])) ++end;
      return StatString{text.substr(start, keyEnd - start), text.substr(keyEnd, end - keyEnd)};
    }
    start = keyEnd;
  }
  return std::nullopt;
}

template <class Text>
Status FromStatStrings(std::span<const Text> effects) {
  Status status;
  for (const std::string_view effect : effects) {
    const std::optional<StatString> found = FindStatString(effect);
    if (!found) {
      engine::Log::Error(CHANNEL, "regex not success");
      continue;
    }
    int32_t val = 0;
    const std::string error = ParseInt32(found->number, val);
    if (!error.empty()) {
      engine::Log::Error(CHANNEL, Join(effects, ",") + "\nError:" + error);
      continue;
    }
    Status::ConvertStatusFromString(status, found->key, val);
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
  for (const auto& [key, field] : KEYS) {
    if (key == kind) {
      status.*field = val;
      return;
    }
  }
  engine::Log::Error(CHANNEL, "Not found effect:" + std::string(kind));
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
