#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabiji {

class Attribute;
class Skill;

// A stat block: flat base values, percentage modifiers and special effects.
// Every source of stats (a character's base, an equipment template, an affix, a
// job bonus, a status effect) is one of these, and a fighter's effective stats
// are the field-by-field Sum of its blocks. The combining operations return new
// blocks and never change their inputs. The tables write single effects as stat
// strings, a lowercase key followed by a signed number ("atk10", "evade-5");
// these only ever set the percentage and special fields, never the four flat
// ones.
class Status {
 public:
  int32_t hp = 0;
  int32_t hpMod = 0;
  int32_t atk = 0;
  int32_t atkMod = 0;
  int32_t matk = 0;
  int32_t matkMod = 0;
  int32_t def = 0;
  int32_t defMod = 0;
  int32_t guard = 0;
  int32_t evade = 0;
  int32_t critPer = 0;
  int32_t critDmg = 0;
  int32_t hit = 0;
  int32_t speed = 0;
  int32_t taunt = 0;
  int32_t exp = 0;
  int32_t money = 0;
  int32_t openTreasure = 0;
  int32_t trapEvade = 0;
  // Not owned: skills belong to the game database.
  std::vector<const Skill*> skills;

  Status() = default;
  // `agi` goes to speed as it is (GenStatus is what doubles agility).
  Status(int32_t hp, int32_t atk, int32_t mag, int32_t def, int32_t agi);

  // Overwrites the four flat fields.
  void SetBase(int32_t hp, int32_t atk, int32_t mag, int32_t def);

  // Parse stat strings into a new block. A malformed entry is logged and
  // skipped; the rest still applies. A key named twice: the later entry wins.
  static Status DivideStatusAndVal(std::string_view effect);
  static Status DivideStatusAndVal(const std::vector<std::string>& effects);
  static Status DivideStatusAndVal(std::span<const std::string_view> effects);
  // Assigns `val` to the field that the stat-string key `kind` names; an
  // unknown key logs "Not found effect:" and changes nothing.
  static void ConvertStatusFromString(Status& status, std::string_view kind, int32_t val);

  // Nineteen fields summed, skills concatenated in list order.
  static Status Sum(const std::vector<Status>& statusList);
  // hp, atk, matk and def times `val`, each truncated toward zero.
  void MultiplyBaseStats(float val);
  // The level-dependent base block of a player or an enemy.
  static Status GenStatus(const Attribute& attr, int32_t lv, bool isEnemy);

  // Flat values with their percentage modifiers applied.
  int32_t Hp() const;
  int32_t Atk() const;
  int32_t Matk() const;
  int32_t Def() const;
  // Clamped to what the battle rules allow.
  int32_t Guard() const;
  int32_t Evade() const;
  int32_t CritPer() const;
  int32_t CritDmg() const;
  int32_t Hit() const;
  int32_t Speed() const;
  // Combat power from the raw flat fields; modifiers do not count.
  int32_t Power() const;
  // The skill icon that represents the block: its first non-zero effect.
  int32_t GetImageId() const;

  // Rich-text description for screens and the battle log; empty for an empty block.
  std::string ToString() const;

  friend bool operator==(const Status&, const Status&) = default;
};

}  // namespace tabiji
