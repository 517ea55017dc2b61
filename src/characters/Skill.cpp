/*
 * Turns a skill table row into typed values and derives the battle queries and texts from them.
 * The constructor maps the text columns to enums and creates a status effect only when the row
 * names a status type. That effect's duration then separates passive skills from those with an
 * active effect, and a skill without one is neither. ToString builds both of its texts from the
 * same fields through the static helpers, which need no Skill instance.
 */
#include "characters/Skill.h"

#include <charconv>

#include "data/sheet/SkillDB.h"

namespace tabiji {

Skill::Skill(const SkillDBRow& row)
    : valBase(ConvertValBase(row._valBase)),
      target(ConvertTarget(row._target)),
      id(row._uid),
      name(row._name),
      cd(row._cd),
      jobId(row._jobId),
      learnLv(row._lv),
      val(row._val),
      once(row._once) {
  if (!row._statusType.empty()) {
    statusEffectBase.emplace(std::string(row._statusType), row._buffVal, row._buffTime);
  }
}

float Skill::Dmg() const {
  // Dividing as float keeps the fraction: a val of 150 gives 1.5.
  return static_cast<float>(val) / 100.0f;
}

bool Skill::IsPassive() const {
  // A negative duration counts neither as passive here nor as active below.
  return statusEffectBase.has_value() && statusEffectBase->affectTime == 0;
}

bool Skill::HaveActiveStatusEffect() const {
  return statusEffectBase.has_value() && statusEffectBase->affectTime > 0;
}

std::string Skill::ToString(std::string_view f) const {
  if (f != "d") {
    return "Target:" + std::string(TargetName(target)) + " Val:" + FormatFloat(Dmg()) +
           "\nHaveStatusEffect" + (HaveActiveStatusEffect() ? "True" : "False");
  }
  std::string text = "<style=m1>[頻度]</style> " + FormatFloat(cd) + "秒 ";
  if (val != 0) text += "<style=m1>[威力]</style> " + std::string(Grade(val)) + " ";
  if (valBase == ValBase::INT) text += "<style=m1>[依存]</style> 魔攻 ";
  if (once) text += "<style=m1>[回数]</style> 1 ";
  if (target == Target::All || target == Target::Us) text += "<style=m1>[対象]</style> 全体 ";
  if (statusEffectBase) {
    text += "\n<style=m1>[付与]</style> " + statusEffectBase->status.ToString() +
            std::to_string(statusEffectBase->affectTime) + "秒";
  }
  return text;
}

std::string_view Skill::Grade(int32_t val) {
  // Upper bounds are inclusive, so 100 is C and 101 is B; negative values end up in E.
  if (val <= 60) return "E";
  if (val <= 80) return "D";
  if (val <= 100) return "C";
  if (val <= 140) return "B";
  if (val <= 180) return "A";
  return "S";
}

std::string_view Skill::TargetName(Target target) {
  switch (target) {
    case Target::One:
      return "One";
    case Target::All:
      return "All";
    case Target::Me:
      return "Me";
    case Target::Us:
      return "Us";
    case Target::Heal:
      return "Heal";
  }
  return "One";
}

Skill::ValBase Skill::ConvertValBase(std::string_view text) {
  if (text == "str") return ValBase::STR;
  if (text == "mag") return ValBase::INT;
  if (text == "all") return ValBase::ALL;
  // Unrecognized text falls back silently, as it does in ConvertTarget.
  return ValBase::NONE;
}

Skill::Target Skill::ConvertTarget(std::string_view text) {
  if (text == "all") return Target::All;
  if (text == "self") return Target::Me;
  if (text == "us") return Target::Us;
  if (text == "heal") return Target::Heal;
  return Target::One;
}

std::string Skill::FormatFloat(float value) {
  char buffer[32];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  // to_chars writes no terminating null, so the end pointer sets the length.
  return std::string(buffer, end);
}

}  // namespace tabiji
