#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "characters/StatusEffectBase.h"

namespace tabiji {

struct SkillDBRow;

// One action a fighter repeats in battle on its own cooldown: one row of the
// skill table. It may carry a status effect. Shared by jobs, enemies and
// characters; never changes once the game database is built.
class Skill {
 public:
  // Which attack value scales the skill; only INT means magic attack.
  enum class ValBase { STR = 0, INT = 1, ALL = 2, NONE = 3 };
  // Whom it hits.
  enum class Target { One = 0, All = 1, Me = 2, Us = 3, Heal = 4 };

  ValBase valBase = ValBase::NONE;
  Target target = Target::One;
  // 0 gets no action slot in battle.
  int32_t id = 0;
  // Views the skill table's text (see DB).
  std::string_view name;
  // Seconds between two uses.
  float cd = 0.0f;
  int32_t jobId = 0;
  int32_t learnLv = 0;
  // Percent of the scaling value; negative heals, 0 does no damage.
  int32_t val = 0;
  bool once = false;
  std::optional<StatusEffectBase> statusEffectBase;

  Skill() = default;
  explicit Skill(const SkillDBRow& row);

  // The damage (or, negative, heal) multiplier.
  float Dmg() const;
  bool IsNoDamage() const { return val == 0; }
  bool IsHeal() const { return val < 0; }
  bool IsPassive() const;
  // Only these put a status effect on their targets in battle.
  bool HaveActiveStatusEffect() const;

  // "d": the description the player reads; anything else: a development text.
  std::string ToString(std::string_view f = "") const;

  // The power letter of the description, "E" (heals too) to "S".
  static std::string_view Grade(int32_t val);
  // The enumerator's name ("One", "Heal").
  static std::string_view TargetName(Target target);
  static ValBase ConvertValBase(std::string_view text);
  static Target ConvertTarget(std::string_view text);
  // Shortest decimal form with up to 7 significant digits ("1.5", "3", "-0.5").
  static std::string FormatFloat(float value);
};

}  // namespace tabiji
