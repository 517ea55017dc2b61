/*
 * Turns a stored start and a length in minutes into an end, a remaining time and a completion
 * signal. Each pass of the timer loop goes through RemainTime to EndTime, publishes the result,
 * and on zero sets IsComplete and ends. StartQuestTimer arms the timer, and OnEnable starts it
 * again only when armed.
 */
#include "adventure/QuestBase.h"

#include "engine/Clock.h"

namespace tabiji {

engine::DateTime QuestBase::EndTime() const {
  const engine::TimeSpan length = engine::TimeSpan::FromMinutes(FinishTimeMin());
  // Compares the length with the ticks left up to the maximum before adding, so the sum cannot
  // overflow.
  const int64_t room = engine::DateTime::MAX_TICKS - startTime.Ticks();
  if (length.Ticks() > room) return engine::DateTime::MaxValue();
  if (length.Ticks() < -startTime.Ticks()) return engine::DateTime::MinValue();
  return startTime + length;
}

engine::TimeSpan QuestBase::RemainTime() const {
  const engine::TimeSpan remain = EndTime() - engine::Clock::Now();
  return remain < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : remain;
}

float QuestBase::TimeMultiVal() const {
  switch (timeMulti) {
    case 2:
      return 1.8f;
    case 3:
      return 2.5f;
    case 4:
      return 3.1f;
    case 5:
      return 3.6f;
    default:
      return 1.0f;
  }
}

void QuestBase::StartQuestTimer() {
  // Armed even while disabled, so that OnEnable can make up for a start that was skipped here.
  timerArmed_ = true;
  StopRoutine(timer_);
  if (IsActiveAndEnabled()) timer_ = StartRoutine(TimerCoroutine());
}

void QuestBase::OnEnable() {
  if (timerArmed_) StartQuestTimer();
}

engine::Routine QuestBase::TimerCoroutine() {
  while (true) {
    const engine::TimeSpan remain = RemainTime();
    remainTimeSubject.OnNext(remain);
    if (remain <= engine::TimeSpan::Zero()) {
      IsComplete.SetValue(true);
      co_return;
    }
    co_await engine::WaitForSeconds{TICK};
  }
}

}  // namespace tabiji
