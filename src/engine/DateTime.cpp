/*
 * Represents a moment as a count of ticks, ten million to the second, from the start of
 * 0001-01-01, and converts it to and from calendar parts and text. The constructor, NowLocal and
 * Parse all build their count in TicksOf, which accepts only real dates and times. Year, Month and
 * Day go the other way through CivilDate. Parse reports bad input as nullopt, while the
 * constructor, FromTicks and Add throw std::out_of_range.
 */
#include "engine/DateTime.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "engine/Log.h"

namespace engine {

namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to the system clock's epoch, 1970-01-01.
constexpr int64_t DAYS_TO_UNIX_EPOCH = 719'162;
// These limits keep each year within the four digits that ToString writes and Parse reads.
constexpr int32_t MIN_YEAR = 1;
constexpr int32_t MAX_YEAR = 9999;

// Day number 0 is 0001-01-01, and chrono counts from 1970-01-01, so the epoch distance is taken
// off first: 719162 becomes chrono day 0.
chr::year_month_day CivilDate(int64_t dayNumber) {
  return chr::year_month_day{chr::sys_days{chr::days{dayNumber - DAYS_TO_UNIX_EPOCH}}};
}

// The ticks of a moment, or nullopt if the parts name none. The year is checked
// before chrono sees it, since chrono::year holds only 16 bits.
std::optional<int64_t> TicksOf(int32_t year, int32_t month, int32_t day, int32_t hour,
                               int32_t minute, int32_t second, int64_t subSecondTicks) {
  if (year < MIN_YEAR || year > MAX_YEAR || month < 1 || month > 12 || day < 1 || day > 31 ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      subSecondTicks < 0 || subSecondTicks >= TimeSpan::TICKS_PER_SECOND) {
    return std::nullopt;
  }
  chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                           chr::day{static_cast<unsigned>(day)}};
  // The range test above lets through days up to 31 in any month; this rejects those the month
  // lacks, such as 30 April's successor or 29 February 2023.
  if (!date.ok()) return std::nullopt;
  // For 1970-01-02 chrono gives 1, so the day number is 719163.
  int64_t days = chr::sys_days{date}.time_since_epoch().count() + DAYS_TO_UNIX_EPOCH;
  return days * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
         minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND + subSecondTicks;
}

// Reads exactly `width` decimal digits (no sign, no blanks) at `pos`.
bool ReadDigits(std::string_view text, size_t pos, size_t width, int32_t& value) {
  // Checked before any character is read, so the loop stays inside the text. Callers ask for at
  // most 7 digits, and 9999999 fits the 32-bit value.
  if (pos + width > text.size()) return false;
  value = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, int32_t millisecond) {
  std::optional<int64_t> ticks;
  if (millisecond >= 0 && millisecond <= 999) {
    ticks = TicksOf(year, month, day, hour, minute, second,
                    millisecond * TimeSpan::TICKS_PER_MILLISECOND);
  }
  // A bad millisecond leaves the ticks empty just as a bad date does, so both end in this throw.
  if (!ticks) throw std::out_of_range("DateTime: no such date or time");
  ticks_ = *ticks;
}

DateTime DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > MAX_TICKS) throw std::out_of_range("DateTime: ticks out of range");
  return DateTime(ticks, RawTicks{});
}

DateTime DateTime::NowLocal() {
  auto now = chr::system_clock::now();
  // Floor rounds towards the past, so the remainder is never negative, even before 1970: 0.3
  // seconds before the epoch gives second -1 and a remainder of 0.7. TicksOf would refuse a
  // negative remainder.
  auto wholeSeconds = chr::floor<chr::seconds>(now);
  int64_t subSecond =
      chr::duration_cast<chr::duration<int64_t, std::ratio<1, 10'000'000>>>(now - wholeSeconds)
          .count();
  time_t seconds = chr::system_clock::to_time_t(wholeSeconds);
  struct tm local {};
  if (localtime_r(&seconds, &local) == nullptr) {
    // Without zone data the best we can give is UTC; the game keeps running.
    Log::Warning("clock", "localtime_r failed; using UTC");
    gmtime_r(&seconds, &local);
  }
  // A leap second (tm_sec 60) is folded into the second before it.
  int32_t second = local.tm_sec > 59 ? 59 : local.tm_sec;
  // The tm structure counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
  std::optional<int64_t> ticks = TicksOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                         local.tm_hour, local.tm_min, second, subSecond);
  if (!ticks) throw std::out_of_range("DateTime: system clock outside the calendar");
  return DateTime(*ticks, RawTicks{});
}

bool DateTime::IsLeapYear(int32_t year) {
  // Century years need to divide by 400: 2000 is a leap year, 1900 is not.
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
  static constexpr int32_t DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // An unknown month gives 0 days instead of an exception, and the test keeps the table index
  // within 0 to 11.
  if (year < MIN_YEAR || year > MAX_YEAR || month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

int32_t DateTime::Year() const {
  return static_cast<int32_t>(CivilDate(DayNumber()).year());
}
int32_t DateTime::Month() const {
  return static_cast<int32_t>(static_cast<unsigned>(CivilDate(DayNumber()).month()));
}
int32_t DateTime::Day() const {
  return static_cast<int32_t>(static_cast<unsigned>(CivilDate(DayNumber()).day()));
}

DateTime DateTime::Add(TimeSpan span) const {
  int64_t result;
  // The builtin reports a 64-bit overflow without wrapping into a plausible value; only a sum that
  // fits is then held against the calendar's limits.
  if (__builtin_add_overflow(ticks_, span.Ticks(), &result) || result < 0 || result > MAX_TICKS) {
    throw std::out_of_range("DateTime: result outside the calendar");
  }
  return DateTime(result, RawTicks{});
}

DateTime DateTime::AddMilliseconds(double value) const {
  return Add(TimeSpan::FromMilliseconds(value));
}
DateTime DateTime::AddSeconds(double value) const {
  return Add(TimeSpan::FromSeconds(value));
}
DateTime DateTime::AddMinutes(double value) const {
  return Add(TimeSpan::FromMinutes(value));
}
DateTime DateTime::AddHours(double value) const {
  return Add(TimeSpan::FromHours(value));
}
DateTime DateTime::AddDays(double value) const {
  return Add(TimeSpan::FromDays(value));
}

std::string DateTime::ToString() const {
  char text[48];  // 27 used; room for what the compiler cannot prove away
  // The fraction is the tick remainder padded to seven digits, so half a second prints as .5000000
  // and Parse reads the same moment back.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", Year(), Month(), Day(),
                Hour(), Minute(), Second(),
                static_cast<long long>(ticks_ % TimeSpan::TICKS_PER_SECOND));
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Fixed positions of "yyyy-MM-ddTHH:mm:ss".
  constexpr size_t BASE_LENGTH = 19;
  // Has to come first, because the separator tests index up to position 16 directly.
  if (text.size() < BASE_LENGTH) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  int32_t year, month, day, hour, minute, second;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) ||
      !ReadDigits(text, 8, 2, day) || !ReadDigits(text, 11, 2, hour) ||
      !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second)) {
    return std::nullopt;
  }
  int64_t fraction = 0;
  if (text.size() > BASE_LENGTH) {
    // The text is longer than 19 here, so this cannot go below zero. A lone trailing dot gives 0
    // digits and is refused below.
    size_t digits = text.size() - BASE_LENGTH - 1;
    int32_t value;
    if (text[BASE_LENGTH] != '.' || digits < 1 || digits > 7 ||
        !ReadDigits(text, BASE_LENGTH + 1, digits, value)) {
      return std::nullopt;
    }
    fraction = value;
    // Scales a short fraction up to ticks: ".25" is read as 25 with 2 digits, and five
    // multiplications make it 2500000, a quarter of a second.
    for (size_t i = digits; i < 7; ++i) fraction *= 10;
  }
  // The checks so far cover only the shape of the text; a well-formed "2023-02-30T00:00:00" is
  // turned down here.
  std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second, fraction);
  if (!ticks) return std::nullopt;
  return DateTime(*ticks, RawTicks{});
}

std::ostream& operator<<(std::ostream& out, DateTime time) {
  return out << time.ToString();
}

}  // namespace engine
