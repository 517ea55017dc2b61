/*
 * Supplies the steps an event's Try is built from: picking a living member, rolling success and
 * composing the text of the log lines. Nothing here changes the party; that is left to
 * ResultChangeStatus.
 */
#include "adventure/AdventureEvent.h"

#include <algorithm>
#include <utility>

#include "characters/Player.h"
#include "characters/StatMath.h"
#include "core/ProbCalc.h"
#include "engine/Random.h"

namespace tabiji {

AdventureEvent::AdventureEvent(int32_t wave, std::vector<std::shared_ptr<Player>> players)
    : waveNum(wave), players(std::move(players)) {}

bool AdventureEvent::IsSuccesss(int32_t trapLv, int32_t statusPower) const {
  // Against no difficulty at all every attempt, even with no power, succeeds:
  // the power has reached the difficulty.
  const float chance = trapLv <= 0 ? 1.0f
                                   : std::max(MIN_SUCCESS_CHANCE, static_cast<float>(statusPower) /
                                                                      static_cast<float>(trapLv));
  // Power 20 against 50 gives 0.4; power 5 gives 0.1, which the minimum raises to 0.3.
  return ProbCalc::GetRandomValue() <= static_cast<double>(chance);
}

int32_t AdventureEvent::DrawDifficulty(int32_t trapLv) {
  // A trapLv of 15 gives 7 and 19, so the draw is 7 to 18.
  const int32_t low = StatMath::Truncate(static_cast<float>(trapLv) * 0.5f);
  const int32_t high = StatMath::Truncate(static_cast<float>(trapLv) * 1.3f);
  return engine::Random::Range(low, high);
}

std::string AdventureEvent::DifficultySuffix(int32_t difficulty) {
  return " (必要解錠力:" + std::to_string(difficulty) + ")";
}

std::string AdventureEvent::ColoredName(const Player* player) {
  return "<color=\"orange\">" + (player != nullptr ? player->name : std::string()) + "</color>";
}

AdventureEvent::Attempt AdventureEvent::BestSuited(
    const std::function<int32_t(const Player&)>& power) const {
  Attempt best;
  for (const auto& p : players) {
    if (p == nullptr || p->IsDead.Value()) continue;
    const int32_t value = power(*p);
    // The null test admits the first living member even with power 0; the strict comparison keeps
    // the earlier member on a tie.
    if (best.player == nullptr || value > best.power) best = Attempt{p, value};
  }
  return best;
}

}  // namespace tabiji
