#include "engine/Clock.h"

#include <utility>

namespace engine {

namespace {

// Empty means "the default", made on first use.
std::shared_ptr<IClock>& Slot() {
  static std::shared_ptr<IClock> clock;
  return clock;
}

}  // namespace

std::shared_ptr<IClock> Clock::Get() {
  auto& slot = Slot();
  if (!slot) slot = std::make_shared<SystemClock>();
  return slot;
}

void Clock::Set(std::shared_ptr<IClock> clock) {
  Slot() = std::move(clock);
}

ScopedClock::ScopedClock(std::shared_ptr<IClock> clock) : previous_(Slot()) {
  Clock::Set(std::move(clock));
}

ScopedClock::~ScopedClock() {
  Clock::Set(std::move(previous_));
}

}  // namespace engine
