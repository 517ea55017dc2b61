/*
 * Checks the global clock that tests can replace: a fake that moves by hand, scopes that put the
 * previous clock back, and the system clock as the default. Clock::Now reads whichever clock is
 * installed, so a test that installs one must undo it for the tests after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Clock.h"

namespace engine {
namespace {

TEST(ClockTest, FakeClockMovesOnlyWhenTold) {
  FakeClock clock(DateTime(2024, 5, 1, 12, 0));
  EXPECT_EQ(clock.Now(), DateTime(2024, 5, 1, 12, 0));
  EXPECT_EQ(clock.Now(), DateTime(2024, 5, 1, 12, 0));
  clock.Advance(TimeSpan::FromMinutes(119));
  EXPECT_EQ(clock.Now(), DateTime(2024, 5, 1, 13, 59));
  clock.Advance(TimeSpan::FromHours(-3));
  EXPECT_EQ(clock.Now(), DateTime(2024, 5, 1, 10, 59));
  clock.Set(DateTime::MinValue());
  // One tick before the earliest moment is refused, and the clock stays where it was.
  EXPECT_THROW(clock.Advance(TimeSpan(-1)), std::out_of_range);
  EXPECT_EQ(clock.Now(), DateTime::MinValue());
}

TEST(ClockTest, ScopedClocksNestAndRestoreTheDefault) {
  auto outer = std::make_shared<FakeClock>(DateTime(2024, 1, 1));
  auto inner = std::make_shared<FakeClock>(DateTime(2030, 6, 1));
  {
    ScopedClock outerScope(outer);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 1, 1));
    {
      ScopedClock innerScope(inner);
      EXPECT_EQ(Clock::Now(), DateTime(2030, 6, 1));
      // Moving the test's own pointer shows in Clock::Now, because the scope shares the object.
      inner->Advance(TimeSpan::FromDays(1));
      EXPECT_EQ(Clock::Now(), DateTime(2030, 6, 2));
    }
    EXPECT_EQ(Clock::Now(), DateTime(2024, 1, 1));
  }
  EXPECT_NE(dynamic_cast<SystemClock*>(Clock::Get().get()), nullptr);
}

TEST(ClockTest, SetAndResetReplaceTheGlobalClock) {
  ScopedClock guard(nullptr);  // whatever happens here is undone afterwards
  auto fake = std::make_shared<FakeClock>(DateTime(2024, 1, 1));
  Clock::Set(fake);
  EXPECT_EQ(Clock::Now(), DateTime(2024, 1, 1));
  Clock::Reset();
  EXPECT_NE(dynamic_cast<SystemClock*>(Clock::Get().get()), nullptr);
  Clock::Set(fake);
  // Setting null acts like Reset and brings the system clock back.
  Clock::Set(nullptr);
  EXPECT_NE(dynamic_cast<SystemClock*>(Clock::Get().get()), nullptr);
}

TEST(ClockTest, SystemClockSubtractsItsOffset) {
  SystemClock clock;
  EXPECT_EQ(clock.Offset(), TimeSpan::Zero());
  clock.SetOffset(TimeSpan::FromHours(1));
  DateTime before = DateTime::NowLocal();
  DateTime corrected = clock.Now();
  DateTime after = DateTime::NowLocal();
  // Real time cannot be held still, so the reading is bracketed between two others, each moved
  // back by the hour's offset.
  EXPECT_GE(corrected, before - TimeSpan::FromHours(1));
  EXPECT_LE(corrected, after - TimeSpan::FromHours(1));
}

}  // namespace
}  // namespace engine
