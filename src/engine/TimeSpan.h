#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>

namespace engine {

// A signed length of time in ticks of 100 ns, the unit that DateTime counts in.
// Components (Days(), Hours(), ...) carry the sign of the whole span and truncate
// toward zero, so -90 s is -1 minute and -30 seconds. Nothing here wraps: building
// or adding spans beyond the 64-bit tick range, or from NaN, throws
// std::out_of_range.
class TimeSpan {
 public:
  static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest tick, so 0.7 s is exactly 7,000,000 ticks.
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TICKS_PER_DAY); }
  constexpr int32_t Hours() const { return static_cast<int32_t>(ticks_ / TICKS_PER_HOUR % 24); }
  constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks_ / TICKS_PER_MINUTE % 60); }
  constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks_ / TICKS_PER_SECOND % 60); }
  constexpr int32_t Milliseconds() const {
    return static_cast<int32_t>(ticks_ / TICKS_PER_MILLISECOND % 1000);
  }

  double TotalMilliseconds() const { return Total(TICKS_PER_MILLISECOND); }
  double TotalSeconds() const { return Total(TICKS_PER_SECOND); }
  double TotalMinutes() const { return Total(TICKS_PER_MINUTE); }
  double TotalHours() const { return Total(TICKS_PER_HOUR); }
  double TotalDays() const { return Total(TICKS_PER_DAY); }

  // The absolute length.
  TimeSpan Duration() const;

  TimeSpan operator-() const;
  TimeSpan& operator+=(TimeSpan other);
  TimeSpan& operator-=(TimeSpan other);
  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }

  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  // Whole units plus the remainder, so spans beyond 2^53 ticks keep their fraction.
  double Total(int64_t unit) const {
    return static_cast<double>(ticks_ / unit) +
           static_cast<double>(ticks_ % unit) / static_cast<double>(unit);
  }
  static TimeSpan FromUnits(double value, int64_t ticksPerUnit);

  int64_t ticks_ = 0;
};

// "[-][d.]hh:mm:ss.fffffff", for logs and test failures.
std::ostream& operator<<(std::ostream& out, TimeSpan span);

}  // namespace engine
