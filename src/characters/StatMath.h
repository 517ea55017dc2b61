#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tabiji {

// Integer arithmetic for stat values. Stats are int32, but sums of many blocks,
// level formulas and the tables' float multipliers can leave that range; these
// saturate at the int32 limits instead of wrapping, and a float result truncates
// toward zero like every float-to-int conversion in the game.
struct StatMath {
  static int32_t Clamp32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
  }

  static int32_t Add(int32_t a, int32_t b) {
    return Clamp32(static_cast<int64_t>(a) + static_cast<int64_t>(b));
  }

  static int32_t Mul(int32_t a, int32_t b) {
    return Clamp32(static_cast<int64_t>(a) * static_cast<int64_t>(b));
  }

  // Toward zero; NaN gives 0. 2^31 is exactly representable as a float, the
  // largest int32 is not, hence the >= on the upper bound.
  static int32_t Truncate(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(f);
  }
};

}  // namespace tabiji
