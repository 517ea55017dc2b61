#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/SpriteRef.h"

namespace engine {
struct Template;
}  // namespace engine

namespace tabiji {

class Player;

// Something the party meets on the way, before the battle of one wave: a trap
// or a treasure chest. It is drawn with the adventure and resolved once, when
// its wave comes up: Try picks the living member best suited to it, rolls
// success against the event's difficulty and composes the result line, then
// ResultChangeStatus applies what the result does to the party.
class AdventureEvent {
 public:
  // Every member, whatever the odds, has at least this chance.
  static constexpr float MIN_SUCCESS_CHANCE = 0.3f;

  bool isSuccess = false;
  // Log line when the event is found.
  std::string findMsg;
  // Log line with the result, set by Try.
  std::string resultMsg;
  // The wave (from 1) before whose battle the event is played.
  int32_t waveNum = 0;
  // Who attempted it; a chest does not record it.
  std::shared_ptr<Player> tryPlayer;
  // The party when the event was drawn, in party order.
  std::vector<std::shared_ptr<Player>> players;

  AdventureEvent(int32_t wave, std::vector<std::shared_ptr<Player>> players);
  virtual ~AdventureEvent() = default;

  virtual engine::SpriteRef GetSprite() const = 0;
  // An effect to show with the result; nullptr for none.
  virtual const engine::Template* GetResultSpriteEffect() const = 0;
  // The picture after the result; none keeps the first one.
  virtual std::optional<engine::SpriteRef> GetSpriteResult() const = 0;
  virtual void ResultChangeStatus() = 0;
  virtual bool Try() = 0;

  // Success with chance max(0.3, statusPower / trapLv): certain once the power
  // reaches the difficulty, and against a difficulty of 0 or less.
  bool IsSuccesss(int32_t trapLv, int32_t statusPower) const;

 protected:
  // A uniform integer from trapLv × 0.5 to trapLv × 1.3 (exclusive), both truncated.
  static int32_t DrawDifficulty(int32_t trapLv);
  // " (必要解錠力:N)", after the find text.
  static std::string DifficultySuffix(int32_t difficulty);
  // The player's name in orange, as the result lines begin.
  static std::string ColoredName(const Player* player);

  // The living member with the highest power (the first in party order on a
  // tie), or nullptr when nobody is alive.
  struct Attempt {
    std::shared_ptr<Player> player;
    int32_t power = 0;
  };
  Attempt BestSuited(const std::function<int32_t(const Player&)>& power) const;
};

}  // namespace tabiji
