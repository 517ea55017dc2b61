#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/Attribute.h"
#include "characters/Enemy.h"
#include "characters/Player.h"
#include "characters/Skill.h"
#include "characters/Status.h"

namespace tabiji::test {

// A skill built field by field, for battles whose rules a test has to steer.
inline Skill MakeSkill(int32_t id, std::string_view name, Skill::Target target, int32_t val,
                       float cd, bool once = false,
                       std::optional<StatusEffectBase> effect = std::nullopt) {
  Skill s;
  s.id = id;
  s.name = name;
  s.target = target;
  s.val = val;
  s.cd = cd;
  s.once = once;
  s.valBase = Skill::ValBase::STR;
  s.statusEffectBase = std::move(effect);
  return s;
}

// Stats and skills set by the test; status effects still count, as in the game.
inline Status Stats(int32_t hp, int32_t atk, int32_t def = 0) {
  Status s;
  s.hp = hp;
  s.atk = atk;
  s.matk = atk;
  s.def = def;
  return s;
}

template <class Base>
class Steered : public Base {
 public:
  Status stats;
  std::vector<const Skill*> skills;

  Status TotalStatus() const override {
    std::vector<Status> blocks{stats};
    for (const Status& b : this->StatusEffectBlocks()) blocks.push_back(b);
    return Status::Sum(blocks);
  }
  std::vector<const Skill*> GetSkills() const override { return skills; }

 protected:
  using Base::Base;
};

// A party member at `position` (1..5), of job 1 unless told.
class TestPlayer : public Steered<Player> {
 public:
  TestPlayer(std::string name, int32_t position, const Status& s, std::vector<const Skill*> sk,
             int32_t jobId = 1)
      : Steered<Player>(Attribute(), jobId, std::move(name)) {
    SetPosition(position);
    stats = s;
    skills = std::move(sk);
    RestoreHP();
  }
};

class TestEnemy : public Steered<Enemy> {
 public:
  TestEnemy(int32_t position, const Status& s, std::vector<const Skill*> sk)
      : Steered<Enemy>(nullptr, 1, position, 0) {
    stats = s;
    skills = std::move(sk);
    RestoreHP();
  }
};

}  // namespace tabiji::test
