/*
 * Turns fractional units into whole ticks, does the checked arithmetic and prints spans. The
 * public factories differ only in the factor they hand to FromUnits, which does the rounding and
 * range check for them. Negation, sum and difference detect overflow on the integers themselves,
 * so a result that does not fit throws instead of wrapping.
 */
#include "engine/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

// 2^63 is exact in a double; every double below it converts to int64 safely.
constexpr double TWO_POW_63 = 9223372036854775808.0;

}  // namespace

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
  // Halves round away from zero: 0.03125 ms is 312.5 ticks and becomes 313, and -0.03125 ms
  // becomes -313.
  double ticks = std::round(value * static_cast<double>(ticksPerUnit));
  // NaN fails both comparisons.
  if (!(ticks >= -TWO_POW_63 && ticks < TWO_POW_63)) {
    throw std::out_of_range("TimeSpan: value outside the tick range");
  }
  // The check must come first, because converting an out-of-range double to int64 is undefined
  // behaviour.
  return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
  return FromUnits(value, TICKS_PER_MILLISECOND);
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return FromUnits(value, TICKS_PER_SECOND);
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return FromUnits(value, TICKS_PER_MINUTE);
}
TimeSpan TimeSpan::FromHours(double value) {
  return FromUnits(value, TICKS_PER_HOUR);
}
TimeSpan TimeSpan::FromDays(double value) {
  return FromUnits(value, TICKS_PER_DAY);
}

// The most negative span has no positive counterpart, so it throws here through the negation.
TimeSpan TimeSpan::Duration() const {
  return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
  if (ticks_ == std::numeric_limits<int64_t>::min()) {
    throw std::out_of_range("TimeSpan: negation overflows");
  }
  return TimeSpan(-ticks_);
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
  if (__builtin_add_overflow(ticks_, other.ticks_, &ticks_)) {
    throw std::out_of_range("TimeSpan: sum overflows");
  }
  return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
  if (__builtin_sub_overflow(ticks_, other.ticks_, &ticks_)) {
    throw std::out_of_range("TimeSpan: difference overflows");
  }
  return *this;
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) {
  int64_t ticks = span.Ticks();
  // Work on the magnitude as unsigned so the most negative span prints too.
  uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  uint64_t days = magnitude / TimeSpan::TICKS_PER_DAY;
  uint64_t rest = magnitude % TimeSpan::TICKS_PER_DAY;
  char text[64];
  // `n` is the length so far, so the next piece overwrites the terminator. A span of -90 s has no
  // day part and prints "-00:01:30.0000000".
  int n = std::snprintf(text, sizeof text, "%s", ticks < 0 ? "-" : "");
  if (days > 0) n += std::snprintf(text + n, sizeof text - n, "%llu.", (unsigned long long)days);
  std::snprintf(text + n, sizeof text - n, "%02llu:%02llu:%02llu.%07llu",
                (unsigned long long)(rest / TimeSpan::TICKS_PER_HOUR),
                (unsigned long long)(rest / TimeSpan::TICKS_PER_MINUTE % 60),
                (unsigned long long)(rest / TimeSpan::TICKS_PER_SECOND % 60),
                (unsigned long long)(rest % TimeSpan::TICKS_PER_SECOND));
  return out << text;
}

}  // namespace engine
