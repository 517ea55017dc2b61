/*
 * Checks DateTime and TimeSpan, which both count ticks of 100 nanoseconds, 10,000,000 to the
 * second. Calendar parts, tick counts and text are converted back and forth, with the weight on
 * leap years, the ends of the calendar and the limits of 64-bit arithmetic. Values out of range
 * must throw std::out_of_range, while text that cannot be read gives an empty optional.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/DateTime.h"
#include "engine/TimeSpan.h"

namespace engine {
namespace {

// ticks counts from the start of year 1. The second row is one second short of 365 days:
// 31,535,999 seconds, times 10,000,000.
struct KnownMoment {
  int32_t year, month, day, hour, minute, second, millisecond;
  int64_t ticks;
};

// Tick values worked out independently of this code (Python's proleptic
// Gregorian datetime), chosen around leap days and century years.
const KnownMoment KNOWN_MOMENTS[] = {
    {1, 1, 1, 0, 0, 0, 0, 0},
    {1, 12, 31, 23, 59, 59, 0, 315359990000000},
    {4, 2, 29, 0, 0, 0, 0, 997056000000000},
    {1600, 2, 29, 6, 30, 0, 0, 504646218000000000},
    {1899, 12, 31, 0, 0, 0, 0, 599265216000000000},
    {1900, 3, 1, 0, 0, 0, 0, 599317056000000000},
    {1970, 1, 1, 0, 0, 0, 0, 621355968000000000},
    {2000, 1, 1, 0, 0, 0, 0, 630822816000000000},
    {2023, 3, 1, 0, 0, 0, 0, 638132256000000000},
    {2024, 2, 29, 12, 34, 56, 789, 638448068967890000},
    {2100, 2, 28, 23, 0, 0, 0, 662431356000000000},
    {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000},
};

TEST(DateTimeTest, PartsAndTicksAgreeWithKnownValues) {
  for (const KnownMoment& m : KNOWN_MOMENTS) {
    SCOPED_TRACE(m.ticks);
    DateTime t(m.year, m.month, m.day, m.hour, m.minute, m.second, m.millisecond);
    // Each direction is compared with the table, not with the other, since a mistake made in both
    // would cancel out in a round trip.
    EXPECT_EQ(t.Ticks(), m.ticks);
    DateTime back = DateTime::FromTicks(m.ticks);
    EXPECT_EQ(back.Year(), m.year);
    EXPECT_EQ(back.Month(), m.month);
    EXPECT_EQ(back.Day(), m.day);
    EXPECT_EQ(back.Hour(), m.hour);
    EXPECT_EQ(back.Minute(), m.minute);
    EXPECT_EQ(back.Second(), m.second);
    EXPECT_EQ(back.Millisecond(), m.millisecond);
  }
}

TEST(DateTimeTest, MinValueIsTheEarliestMomentAndTheDefault) {
  EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
  EXPECT_EQ(DateTime(), DateTime::MinValue());
  EXPECT_EQ(DateTime::MinValue(), DateTime(1, 1, 1));
  // The last tick of year 9999, hence seven nines in the fraction.
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999");
  EXPECT_LT(DateTime::MinValue(), DateTime(1, 1, 1, 0, 0, 0, 1));
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule) {
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2100));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  // A month that does not exist gives 0 here, whereas the constructor throws for it.
  EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);

  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
  EXPECT_EQ(DateTime(1900, 2, 28).AddDays(1), DateTime(1900, 3, 1));
  EXPECT_EQ(DateTime(2000, 2, 28).AddDays(1), DateTime(2000, 2, 29));
  // 366 days because the span contains 29 February 2024.
  EXPECT_EQ((DateTime(2025, 1, 1) - DateTime(2024, 1, 1)).Days(), 366);
  EXPECT_EQ((DateTime(2024, 1, 1) - DateTime(2023, 1, 1)).Days(), 365);
}

TEST(DateTimeTest, NonexistentMomentsThrow) {
  struct Parts {
    int32_t y, mo, d, h, mi, s, ms;
  };
  const Parts bad[] = {
      {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},   {2024, 0, 1, 0, 0, 0, 0},
      {2024, 13, 1, 0, 0, 0, 0}, {2024, 1, 0, 0, 0, 0, 0},    {2024, 1, 32, 0, 0, 0, 0},
      {2024, 4, 31, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},   {1900, 2, 29, 0, 0, 0, 0},
      {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, -1, 0, 0, 0},   {2024, 1, 1, 0, 60, 0, 0},
      {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, 0, 0, 0, -1},
      {70000, 1, 1, 0, 0, 0, 0},  // would wrap inside a 16-bit year
  };
  for (const Parts& p : bad) {
    // The rows have no names, so the message spells out the parts of the one that failed.
    EXPECT_THROW(DateTime(p.y, p.mo, p.d, p.h, p.mi, p.s, p.ms), std::out_of_range)
        << p.y << "-" << p.mo << "-" << p.d << " " << p.h << ":" << p.mi << ":" << p.s << "."
        << p.ms;
  }
}

TEST(DateTimeTest, ArithmeticCrossesDayMonthAndYearBoundaries) {
  DateTime t(2000, 1, 1);
  EXPECT_EQ(t.AddMinutes(-1), DateTime(1999, 12, 31, 23, 59));
  EXPECT_EQ(t.AddSeconds(90.5), DateTime(2000, 1, 1, 0, 1, 30, 500));
  EXPECT_EQ(t.AddHours(36), DateTime(2000, 1, 2, 12));
  EXPECT_EQ(t.AddMilliseconds(1), DateTime(2000, 1, 1, 0, 0, 0, 1));
  EXPECT_EQ(t + TimeSpan::FromDays(31), DateTime(2000, 2, 1));
  EXPECT_EQ(t - TimeSpan::FromHours(2), DateTime(1999, 12, 31, 22));

  DateTime start(2024, 3, 10, 23, 30);
  DateTime end = start.AddMinutes(125);
  // 23:30 plus 2 h 5 min passes midnight and lands on 01:35 the next day.
  EXPECT_EQ(end, DateTime(2024, 3, 11, 1, 35));
  EXPECT_DOUBLE_EQ((end - start).TotalMinutes(), 125.0);
  EXPECT_DOUBLE_EQ((start - end).TotalSeconds(), -7500.0);

  DateTime moving = start;
  moving += TimeSpan::FromMinutes(30);
  moving -= TimeSpan::FromSeconds(1);
  // 23:30 plus 30 minutes is midnight of the 11th, and one second less falls back to the 10th.
  EXPECT_EQ(moving, DateTime(2024, 3, 10, 23, 59, 59));
}

TEST(DateTimeTest, ArithmeticOutsideTheCalendarThrows) {
  EXPECT_THROW((void)DateTime::MinValue().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW((void)DateTime::MinValue().AddHours(-2), std::out_of_range);
  EXPECT_THROW((void)DateTime::MaxValue().Add(TimeSpan(1)), std::out_of_range);
  // The sum of ticks would not fit in 64 bits, and signed overflow is undefined in C++, so it has
  // to be caught before adding.
  EXPECT_THROW((void)DateTime(2024, 1, 1).Add(TimeSpan(std::numeric_limits<int64_t>::max())),
               std::out_of_range);
  EXPECT_THROW((void)DateTime(2024, 1, 1).AddDays(1e20), std::out_of_range);
  // NaN compares false with everything, so a check that only asks "too small or too large?" would
  // let it through.
  EXPECT_THROW((void)DateTime(2024, 1, 1).AddMinutes(std::nan("")), std::out_of_range);
  EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
  EXPECT_THROW(DateTime::FromTicks(DateTime::MAX_TICKS + 1), std::out_of_range);
  // The bound itself is valid; only the tick after it is refused.
  EXPECT_EQ(DateTime::FromTicks(DateTime::MAX_TICKS), DateTime::MaxValue());

  DateTime t = DateTime::MinValue();
  EXPECT_THROW(t -= TimeSpan(1), std::out_of_range);
  EXPECT_EQ(t, DateTime::MinValue()) << "a failed step leaves the value as it was";
}

TEST(DateTimeTest, TimeSpanComponentsTruncateTowardZeroWithTheSign) {
  // 25 h 2 min 3 s splits into 1 day, 1 hour, 2 minutes and 3 seconds: each part is what the
  // larger units leave over.
  TimeSpan span = TimeSpan::FromHours(25) + TimeSpan::FromMinutes(2) + TimeSpan::FromSeconds(3);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 2);
  EXPECT_EQ(span.Seconds(), 3);

  TimeSpan back = TimeSpan::FromSeconds(-90);
  // -90 seconds is -1 minute and -30 seconds; rounding down would give -2 and +30 instead.
  EXPECT_EQ(back.Minutes(), -1);
  EXPECT_EQ(back.Seconds(), -30);
  EXPECT_DOUBLE_EQ(back.TotalMinutes(), -1.5);
  EXPECT_EQ(back.Duration(), TimeSpan::FromSeconds(90));
  EXPECT_EQ(-back, TimeSpan::FromSeconds(90));

  // Whole minutes between two moments, fraction dropped, in either direction.
  DateTime watched(2024, 5, 1, 12, 0);
  // 7199 seconds is 119.98 minutes, and the cast cuts towards zero, so the backward case gives
  // -119 and not -120.
  EXPECT_EQ(static_cast<int32_t>((watched.AddSeconds(7199) - watched).TotalMinutes()), 119);
  EXPECT_EQ(static_cast<int32_t>((watched.AddSeconds(-7199) - watched).TotalMinutes()), -119);
  EXPECT_EQ(static_cast<int32_t>((watched.AddMinutes(-120) - watched).TotalMinutes()), -120);
}

TEST(DateTimeTest, TimeSpanFromDoublesRoundsToTheTickAndRejectsOverflow) {
  // 0.57 * 10^7 is 5699999.999999999 in doubles: truncating would lose a tick.
  EXPECT_EQ(TimeSpan::FromSeconds(0.57).Ticks(), 5'700'000);
  EXPECT_EQ(TimeSpan::FromSeconds(0.2).Ticks(), 2'000'000);
  // A millisecond is 10,000 ticks, so half of one is still a whole number of ticks.
  EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
  EXPECT_EQ(TimeSpan::FromMinutes(-1.5).Ticks(), -900'000'000);
  EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TICKS_PER_DAY);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1.25).TotalHours(), 1.25);
  EXPECT_DOUBLE_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);

  EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromSeconds(-1e20), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);

  TimeSpan most(std::numeric_limits<int64_t>::max());
  EXPECT_THROW(most + TimeSpan(1), std::out_of_range);
  EXPECT_THROW(TimeSpan(std::numeric_limits<int64_t>::min()) - TimeSpan(1), std::out_of_range);
  // The smallest 64-bit value has no positive counterpart, so negating it must throw as well.
  EXPECT_THROW(-TimeSpan(std::numeric_limits<int64_t>::min()), std::out_of_range);
}

TEST(DateTimeTest, TextFormRoundTripsEveryTick) {
  // 1,234,567 ticks are 0.1234567 seconds, so all seven digits of the fraction are in use.
  DateTime t = DateTime(2024, 2, 29, 1, 2, 3) + TimeSpan(1'234'567);
  EXPECT_EQ(t.ToString(), "2024-02-29T01:02:03.1234567");
  EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01T00:00:00.0000000");

  const DateTime samples[] = {DateTime::MinValue(), DateTime::MaxValue(), t,
                              DateTime::FromTicks(638448068967890001)};
  // The samples include both ends of the calendar and a value ending in a single tick, which a
  // coarser fraction would lose.
  for (DateTime sample : samples) {
    std::optional<DateTime> back = DateTime::Parse(sample.ToString());
    ASSERT_TRUE(back.has_value()) << sample;
    EXPECT_EQ(*back, sample);
  }

  // A shorter fraction, or none, still reads.
  EXPECT_EQ(DateTime::Parse("2024-02-29T01:02:03"), DateTime(2024, 2, 29, 1, 2, 3));
  // The digits are a decimal fraction, not a count: .5 is 500 milliseconds.
  EXPECT_EQ(DateTime::Parse("2024-02-29T01:02:03.5"), DateTime(2024, 2, 29, 1, 2, 3, 500));
}

TEST(DateTimeTest, BadTextGivesNothing) {
  // Besides impossible dates and times, the rows cover fields of the wrong width, a fraction with
  // no digits or with eight, and zone suffixes. The signs and the leading space matter because
  // common number parsers such as strtol accept them.
  const char* bad[] = {
      "",
      "garbage",
      "2024-02-30T00:00:00",
      "2023-02-29T00:00:00.0000000",
      "0000-01-01T00:00:00",
      "2024-2-01T00:00:00",
      "2024-02-01 00:00:00",
      "2024-02-01T24:00:00",
      "2024-02-01T00:60:00",
      "2024-02-01T00:00:60",
      "2024-02-01T00:00:00.",
      "2024-02-01T00:00:00.12345678",
      "2024-02-01T00:00:00.12a",
      "2024-02-01T00:00:00Z",
      "2024-02-01T00:00:00.0000000+09:00",
      "+024-02-01T00:00:00",
      "-001-02-01T00:00:00",
      "2024-0-1T00:00:00.000",
      " 2024-02-01T00:00:00",
      "2024-02-01T00:00:0",
  };
  for (const char* text : bad) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(DateTimeTest, NowLocalIsTheSystemClockInLocalTime) {
  // localtime_r counts years from 1900 and months from 0. It may also report second 60 for a leap
  // second, which the DateTime constructor refuses, so the value is capped at 59.
  auto localAt = [](time_t seconds) {
    struct tm local {};
    localtime_r(&seconds, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
  };
  // time() may read the kernel's coarse clock, a tick away from the precise one
  // NowLocal reads, so a second either side is allowed; a zone offset is hours.
  time_t before = time(nullptr);
  DateTime now = DateTime::NowLocal();
  time_t after = time(nullptr);
  EXPECT_GE(now, localAt(before).AddSeconds(-1));
  // localAt drops the fraction, so now may lie almost a second past it even with exact clocks; the
  // other second is the allowance for the coarse clock.
  EXPECT_LT(now, localAt(after).AddSeconds(2));
}

}  // namespace
}  // namespace engine
