#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace tabiji {

class Character;

// The battle an adventure run closes with, as far as the run drives it: it is
// prepared with the party and the enemy waves, each wave is started once that
// wave's events are over, and the run reads which wave is current.
class IAdventureBattle {
 public:
  using Side = std::vector<std::shared_ptr<Character>>;

  virtual ~IAdventureBattle() = default;
  virtual void Init(Side players, std::deque<Side> enemyQueue) = 0;
  virtual void StartBattle() = 0;
  // From 1.
  virtual int32_t CurrentWave() const = 0;
};

}  // namespace tabiji
