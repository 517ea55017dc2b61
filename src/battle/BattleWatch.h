#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "battle/BattleLogCtr.h"
#include "battle/BattleView.h"
#include "battle/IBattleHost.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Toggle.h"

namespace tabiji {

class Act;
class Character;
class Skill;
class StatusEffect;

// Runs the battle that closes an adventure: the party against a queue of
// enemy waves in scaled game time. It makes both sides' avatars and acts,
// starts and stops the acts, resolves each firing into results (targets,
// damage, effects, sound, display, log) and ends a wave when a side has fallen:
// 1.0 s to the next wave, whose events the host plays before StartBattle, or
// 2.0 s at normal speed to the host's result. Deaths are handled inside the
// damage that caused them, so a wave can end in the middle of a multi-target
// firing; the rest of that firing is still applied, shown and logged.
class BattleWatch : public engine::Component {
 public:
  using Side = std::vector<std::shared_ptr<Character>>;

  static constexpr float ENEMY_APPEAR_DELAY = 0.3f;
  static constexpr float ACTS_START_DELAY = 0.3f;
  static constexpr float NEXT_WAVE_DELAY = 1.0f;
  static constexpr float RESULT_DELAY = 2.0f;
  // Pick weights of the first six living members of a side, before taunt.
  static constexpr int32_t TARGET_WEIGHTS[] = {60, 60, 60, 30, 30, 30};

  engine::Ref<engine::Toggle> stopTgl;
  engine::Ref<BattleView> view;
  engine::Ref<BattleLogCtr> logCtr;
  // The quest screen, or a stand-in; it outlives every battle.
  IBattleHost* host = nullptr;
  Side players;
  Side enemies;
  std::deque<Side> allEnemies;
  int32_t wave = 1;

  bool IsAllPlayerDead() const;
  bool IsAllEnemyDead() const;

  void Init(Side pls, std::deque<Side> enemyQueue);
  void StartBattle();
  void DoAct(const std::shared_ptr<Character>& actor, Act& act);
  Side DequeueEnemies();
  void TapEscapeBtn();

  // Targeting, public for the rules' tests.
  Side DecideTargets(const Skill& skill, const std::shared_ptr<Character>& actor) const;
  Side AlivedAlliances(const Character& actor, bool reverse) const;
  // One of `targets` by weight; nullptr when there is none.
  static std::shared_ptr<Character> WeightedPick(const Side& targets);

 private:
  void GenAvatars(const Side& characters);
  void OnDead(const std::shared_ptr<Character>& c);
  void CheckBattleEnd();
  void RemoveAllStatusEffects();
  static void RemoveStatusEffect(Character& c, StatusEffect& statusEffect);
  void RemoveAvatar(const Side& characters);
  void StartAllAct();
  void StopAllAct();
  void ApplyStatusEffect(const Skill& skill, const std::shared_ptr<Character>& target);
  engine::Routine StartWave();

  // Set while a wave's end is under way, so a second death cannot end it twice.
  bool waveOver_ = false;
};

}  // namespace tabiji
