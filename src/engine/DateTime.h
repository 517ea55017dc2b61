#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/TimeSpan.h"

namespace engine {

// A local wall-clock moment: ticks of 100 ns since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar, with no time zone stored. The value is always in
// [MinValue(), MaxValue()] (years 1 to 9999): building a date that does not exist
// (2023-02-29, hour 24, ...) or arithmetic that would leave the range throws
// std::out_of_range instead of wrapping. A default-constructed DateTime is
// MinValue(), the earliest representable moment (a player who never watched an
// advert has watched it "at the beginning of time").
class DateTime {
 public:
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  // Throws std::out_of_range unless every part names an existing moment.
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
           int32_t second = 0, int32_t millisecond = 0);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS, RawTicks{}); }
  // Throws std::out_of_range for ticks outside [0, MAX_TICKS].
  static DateTime FromTicks(int64_t ticks);
  // The system clock in the device's local time zone.
  static DateTime NowLocal();

  static bool IsLeapYear(int32_t year);
  // 0 for a month or year outside the calendar.
  static int32_t DaysInMonth(int32_t year, int32_t month);

  constexpr int64_t Ticks() const { return ticks_; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t Hour() const { return TimeOfDay().Hours(); }
  int32_t Minute() const { return TimeOfDay().Minutes(); }
  int32_t Second() const { return TimeOfDay().Seconds(); }
  int32_t Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TICKS_PER_DAY); }

  // All of these throw std::out_of_range when the result leaves the calendar.
  [[nodiscard]] DateTime Add(TimeSpan span) const;
  [[nodiscard]] DateTime AddMilliseconds(double value) const;
  [[nodiscard]] DateTime AddSeconds(double value) const;
  [[nodiscard]] DateTime AddMinutes(double value) const;
  [[nodiscard]] DateTime AddHours(double value) const;
  [[nodiscard]] DateTime AddDays(double value) const;

  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
  friend DateTime operator+(DateTime t, TimeSpan span) { return t.Add(span); }
  friend DateTime operator-(DateTime t, TimeSpan span) { return t.Add(-span); }
  // Never overflows: both sides lie within the calendar.
  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }

  friend constexpr auto operator<=>(DateTime, DateTime) = default;

  // The round-trip text form "yyyy-MM-ddTHH:mm:ss.fffffff" (all seven fraction
  // digits, so every tick survives).
  std::string ToString() const;
  // Reads ToString()'s form; the fraction may have 1 to 7 digits or be left out.
  // Anything else, or a moment that does not exist, gives nullopt.
  [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);

 private:
  struct RawTicks {};
  constexpr DateTime(int64_t ticks, RawTicks) : ticks_(ticks) {}
  int64_t DayNumber() const { return ticks_ / TimeSpan::TICKS_PER_DAY; }

  int64_t ticks_ = 0;
};

std::ostream& operator<<(std::ostream& out, DateTime time);

}  // namespace engine
