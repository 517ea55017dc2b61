/*
 * Carries a component's enabled state, routines and destroy actions, reaching the scene through
 * the owning object. Hooks go through the scene's Guard, and enabledNotified_ keeps OnEnable and
 * OnDisable in alternation.
 */
#include "engine/Component.h"

#include "engine/Scene.h"

namespace engine {

Component::Component()
    : routines_([this]() -> const Time* {
        // Looked up through owner_ on each call, because owner_ is still null while the
        // constructor runs.
        return owner_ != nullptr ? &owner_->GetScene().GetTime() : nullptr;
      }) {}

Component::~Component() = default;

GameObject& Component::GetGameObject() const {
  if (owner_ == nullptr) throw MissingReferenceError("component has no scene object");
  return *owner_;
}

Scene& Component::GetScene() const {
  return GetGameObject().GetScene();
}

const Time& Component::GetTime() const {
  return GetScene().GetTime();
}

bool Component::IsActiveAndEnabled() const {
  return owner_ != nullptr && enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // In these states only the flag changes and no hook runs from here.
  if (owner_ == nullptr || destroyed_ || !awoken_ || !owner_->ActiveInHierarchy()) return;
  Scene& s = owner_->GetScene();
  if (enabled && !enabledNotified_) {
    // Set before the hook runs, so an OnEnable that disables its own component still gets the
    // matching OnDisable.
    enabledNotified_ = true;
    s.QueueStart(*this);
    s.Guard("OnEnable", [this] { OnEnable(); });
  } else if (!enabled && enabledNotified_) {
    enabledNotified_ = false;
    s.Guard("OnDisable", [this] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // A routine cannot run on an inactive or destroyed component, as in a real engine.
  if (destroyed_ || owner_ == nullptr || !owner_->ActiveInHierarchy()) return {};
  // Noted before the start, since the routine runs at once up to its first wait.
  owner_->GetScene().NoteRoutines(*this);
  return routines_.Start(std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  routines_.Stop(handle);
}

void Component::StopAllRoutines() {
  routines_.StopAll();
}

void Component::OnDestroyed(std::function<void()> action) {
  if (!action) return;
  if (destroyed_) {
    action();
    return;
  }
  onDestroyed_.push_back(std::move(action));
}

}  // namespace engine
