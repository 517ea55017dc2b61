#pragma once

#include <cstdint>
#include <vector>

namespace tabiji {

// The game's probability rolls. Every roll first reseeds the engine's shared
// generator from the operating system's cryptographic source, so every later
// range draw anywhere in the game continues from that fresh seed.
struct ProbCalc {
  // A fresh uniform draw in [0, 1], both ends included.
  static double GetRandomValue();
  // True with a chance of `val` percent.
  static bool Try(int32_t val);
  // 3 (3 %), 2 (27 %) or 1 (70 %): the rarity of a gathered material.
  static int32_t RandomGatherRarity();
  // `startVal` raised by one for each leading threshold the draw does not exceed.
  static int32_t WeightedVal(const std::vector<float>& percents, int32_t startVal);
  // 5, 4, 3, 2 or 1 on the common rarity scale.
  static int32_t CommonVal();
  static std::vector<int32_t> CommonVals(int32_t num);
  static bool TryGather(int32_t rarity);
};

}  // namespace tabiji
