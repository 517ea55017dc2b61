#pragma once

#include <memory>

#include "engine/DateTime.h"
#include "engine/ServiceSlot.h"
#include "engine/TimeSpan.h"

namespace engine {

// A source of "now" in local wall time. Adventure lengths and the advert cool-down
// read the corrected clock through Clock::Now(), never the system clock directly,
// so tests can move time and a platform plug-in can correct it.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual DateTime Now() = 0;
};

// The device's local time minus an offset (zero by default). A platform plug-in
// that learns how far the device clock has been moved sets the offset, so moving
// the clock does not shorten adventures.
class SystemClock : public IClock {
 public:
  DateTime Now() override { return DateTime::NowLocal() - offset_; }
  TimeSpan Offset() const { return offset_; }
  void SetOffset(TimeSpan offset) { offset_ = offset; }

 private:
  TimeSpan offset_;
};

// A clock that only moves when told to, for tests.
class FakeClock : public IClock {
 public:
  FakeClock() : now_(2020, 1, 1) {}
  explicit FakeClock(DateTime start) : now_(start) {}

  DateTime Now() override { return now_; }
  void Set(DateTime now) { now_ = now; }
  // Throws std::out_of_range (and stays put) if this leaves the calendar.
  void Advance(TimeSpan span) { now_ += span; }

 private:
  DateTime now_;
};

// The Clock of the whole program (see ServiceSlot): a SystemClock until one is set.
class Clock : public ServiceSlot<IClock, SystemClock> {
 public:
  static DateTime Now() { return Get()->Now(); }
};
using ScopedClock = Clock::Scoped;

}  // namespace engine
