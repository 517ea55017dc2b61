#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "engine/TimeSpan.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace tabiji {

class Player;

// A timed expedition on the corrected wall clock. The remaining time is always
// worked out from the stored start and the clock, never counted down, so time
// with the game closed counts, a pause of the ticks changes nothing, and a
// shorter length (a bonus bought meanwhile) takes effect at the next tick. The
// ticks (every 0.2 s of game time) only decide how soon the view and
// IsComplete follow; they run again whenever the view is shown after Init.
class QuestBase : public engine::Component {
 public:
  static constexpr float TICK = 0.2f;

  engine::DateTime startTime;
  // The length multiplier; 1 to 5 are understood.
  int32_t timeMulti = 1;
  // The party taken at initialisation, in party order.
  std::vector<std::shared_ptr<Player>> players;
  engine::ReactiveProperty<bool> IsComplete{false};
  // The remaining time at every tick.
  engine::Subject<engine::TimeSpan> remainTimeSubject;

  virtual int32_t Id() const = 0;
  // The length in minutes, worked out anew at every use.
  virtual int32_t FinishTimeMin() const = 0;

  // The start plus the length; the calendar's last moment if that lies beyond it.
  engine::DateTime EndTime() const;
  // Until EndTime on the corrected clock; zero once it has passed.
  engine::TimeSpan RemainTime() const;
  // How much more a longer adventure yields: 1.8, 2.5, 3.1 and 3.6 for the
  // multipliers 2 to 5, otherwise 1.
  float TimeMultiVal() const;

  engine::Observable<bool> OnComplete() const { return IsComplete; }
  engine::Observable<engine::TimeSpan> OnTimeChanged() const { return remainTimeSubject; }

  // (Re)starts the ticks; a running one is replaced.
  void StartQuestTimer();

 protected:
  void OnEnable() override;
  // Set once Init has run: from then on showing the view restarts the ticks.
  bool timerArmed_ = false;

 private:
  engine::Routine TimerCoroutine();
  engine::RoutineHandle timer_;
};

}  // namespace tabiji
