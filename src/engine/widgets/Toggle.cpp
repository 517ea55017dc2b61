/*
 * Toggle and group point at each other, and the group's methods write both ends to keep them in
 * step. Set asks the group before turning off and tells it after turning on.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/ToggleGroup.h"

namespace engine {

Toggle::Toggle() {
  // Also when the toggle was never woken (built inactive), unlike OnDestroy.
  OnDestroyed([this] { SetGroup(nullptr); });
}

Toggle::~Toggle() {
  if (group_ != nullptr) group_->UnregisterToggle(*this);
}

void Toggle::Set(bool isOn, bool sendCallback) {
  if (isOn_ == isOn) return;
  if (!isOn && group_ != nullptr && !group_->CanTurnOff(*this)) return;
  // Stored before the group is told, so that CanTurnOff finds this toggle on and lets the others
  // go off.
  isOn_ = isOn;
  MarkChanged();
  auto alive = AliveFlag();
  if (isOn && group_ != nullptr) group_->NotifyToggleOn(*this, sendCallback);
  if (!*alive) return;
  if (sendCallback) onValueChanged.Invoke(isOn);
}

bool Toggle::Tap() {
  if (!AcceptsInput()) return false;
  bool before = isOn_;
  auto alive = AliveFlag();
  SetIsOn(!isOn_);
  return *alive && isOn_ != before;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_ != nullptr) group_->UnregisterToggle(*this);
  if (group != nullptr) group->RegisterToggle(*this);
}

}  // namespace engine
