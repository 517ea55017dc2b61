#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleWatch.h"
#include "battle/Fighters.h"
#include "debug/PracticeBattle.h"
#include "engine/widgets/Toggle.h"
#include "support/GameFixture.h"

namespace tabiji::test {

// The real game with the battle screen, and battles of fighters whose stats
// and skills the test chooses, run by the practice host as the quest screen
// will: 0.8 s after preparing, each wave starts at once.
struct BattleRig {
  static constexpr const char* SCREEN = "Canvas/BattleWatch";
  static constexpr const char* VIEW = "Canvas/BattleWatch/view";

  GameFixture game;
  PracticeBattle* practice = nullptr;
  BattleWatch* watch = nullptr;
  // Skills live as long as the rig, as the game database's do.
  std::deque<Skill> skills;

  BattleRig();

  const Skill* Add(Skill s) {
    skills.push_back(std::move(s));
    return &skills.back();
  }
  std::shared_ptr<TestPlayer> Member(const std::string& name, int32_t position, const Status& s,
                                     std::vector<const Skill*> sk);
  std::shared_ptr<TestEnemy> Foe(int32_t position, const Status& s, std::vector<const Skill*> sk);

  void Begin(BattleWatch::Side party, std::deque<BattleWatch::Side> waves);
  // Runs frames of 1/30 s until `done` holds; false if `seconds` pass first.
  bool RunUntil(const std::function<bool()>& done, float seconds = 60.0f);
  // The lines of the battle log, oldest first.
  std::vector<std::string> Log();
  int CountLog(const std::string& part);
  engine::Toggle& Toggle(const std::string& name);
};

}  // namespace tabiji::test
