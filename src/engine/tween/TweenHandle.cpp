/*
 * Forwards each call to the core if it still exists, and otherwise does nothing or returns false
 * or 0.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

bool TweenHandle::IsActive() const {
  auto core = core_.lock();
  return core && !core->IsKilled() && !core->IsComplete();
}

bool TweenHandle::IsPlaying() const {
  auto core = core_.lock();
  return core && !core->IsKilled() && !core->IsComplete() && core->playing;
}

double TweenHandle::Duration() const {
  auto core = core_.lock();
  return core ? core->FullDuration() : 0.0;
}

double TweenHandle::Elapsed() const {
  auto core = core_.lock();
  return core ? core->Position() : 0.0;
}

void TweenHandle::Pause() {
  if (auto core = core_.lock()) core->playing = false;
}

void TweenHandle::Play() {
  if (auto core = core_.lock()) core->playing = true;
}

// The locked pointer keeps the core alive through the callbacks that Kill runs, even if one of
// them releases its last other owner.
void TweenHandle::Kill(bool complete) {
  if (auto core = core_.lock()) core->Kill(complete);
}

}  // namespace engine
