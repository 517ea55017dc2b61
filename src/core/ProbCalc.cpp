/*
 * Turns one fresh draw from GetRandomValue into a yes or no, a rarity or a count by testing it
 * against thresholds. CommonVals makes a separate draw for each entry.
 */
#include "core/ProbCalc.h"

#include "core/MagicNum.h"
#include "engine/Random.h"

namespace tabiji {

double ProbCalc::GetRandomValue() {
  engine::Random::InitState(engine::CryptoRandom::NextInt32());
  return static_cast<double>(engine::Random::Value());
}

bool ProbCalc::Try(int32_t val) {
  // The strict test means 0 or less never succeeds, and 100 fails only on a draw of exactly 1.
  return GetRandomValue() * 100 < val;
}

int32_t ProbCalc::RandomGatherRarity() {
  double r = GetRandomValue();
  if (r < static_cast<double>(MagicNum::COMMON_EPIC)) return 3;
  if (r < static_cast<double>(MagicNum::COMMON_GOOD)) return 2;
  return 1;
}

int32_t ProbCalc::WeightedVal(const std::vector<float>& percents, int32_t startVal) {
  double r = GetRandomValue();
  for (float p : percents) {
    // Thresholds must fall: with {0.5, 0.2, 0.1} from 1, a draw of 0.15 passes two and gives 3.
    if (r > static_cast<double>(p)) break;
    ++startVal;
  }
  return startVal;
}

int32_t ProbCalc::CommonVal() {
  double r = GetRandomValue();
  // The tightest bound comes first; the chances of 5 down to 1 are 1, 2, 7, 20 and 70 percent.
  if (r < static_cast<double>(MagicNum::COMMON_GOD)) return 5;
  if (r < static_cast<double>(MagicNum::COMMON_EPIC)) return 4;
  if (r < static_cast<double>(MagicNum::COMMON_GREAT)) return 3;
  if (r < static_cast<double>(MagicNum::COMMON_GOOD)) return 2;
  return 1;
}

std::vector<int32_t> ProbCalc::CommonVals(int32_t num) {
  std::vector<int32_t> vals;
  for (int32_t i = 0; i < num; ++i) vals.push_back(CommonVal());
  return vals;
}

bool ProbCalc::TryGather(int32_t rarity) {
  int32_t chance;
  switch (rarity) {
    case 5:
      chance = 1;
      break;
    case 4:
      chance = 10;
      break;
    case 3:
      chance = 30;
      break;
    case 2:
      chance = 50;
      break;
    default:
      chance = 70;
      break;
  }
  return GetRandomValue() * 100 < chance;
}

}  // namespace tabiji
