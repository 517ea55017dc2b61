/*
 * Turns the other members off when one comes on, and refuses to switch off the last one on unless
 * allowSwitchOff_ or clearing_ is set. Toggles call in and the group calls back into their Set, so
 * listeners can run in the middle of its loops. The list holds plain pointers, so a toggle must
 * unregister before it dies.
 */
#include "engine/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/widgets/Toggle.h"

namespace engine {

ToggleGroup::ToggleGroup() {
  OnDestroyed([this] { UnlinkAll(); });
}

ToggleGroup::~ToggleGroup() {
  UnlinkAll();
}

// Clears the back pointers so that toggles outliving the group no longer call into it. Running
// again from the destructor finds an empty list.
void ToggleGroup::UnlinkAll() {
  for (Toggle* t : toggles_) {
    t->group_ = nullptr;
    t->MarkChanged();
  }
  toggles_.clear();
}

bool ToggleGroup::Contains(const Toggle* toggle) const {
  return std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end();
}

bool ToggleGroup::AnyTogglesOn() const {
  return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
  for (Toggle* t : toggles_) {
    if (t->IsOn()) return t;
  }
  return nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_) {
    if (t->IsOn()) on.push_back(t);
  }
  return on;
}

bool ToggleGroup::CanTurnOff(const Toggle& toggle) const {
  if (allowSwitchOff_ || clearing_) return true;
  for (Toggle* t : toggles_) {
    if (t != &toggle && t->IsOn()) return true;
  }
  return false;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (toggle.group_ == this) return;
  if (toggle.group_ != nullptr) toggle.group_->UnregisterToggle(toggle);
  toggles_.push_back(&toggle);
  toggle.group_ = this;
  toggle.MarkChanged();
  // Both links are in place by now, since CanTurnOff must find the newcomer on before the others
  // may go off.
  if (toggle.IsOn()) NotifyToggleOn(toggle, true);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  auto it = std::find(toggles_.begin(), toggles_.end(), &toggle);
  if (it == toggles_.end()) return;
  toggles_.erase(it);
  toggle.group_ = nullptr;
  toggle.MarkChanged();
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // Listeners of the toggles turned off may change the group or free it: work on
  // a copy, and check membership and life before each step.
  std::vector<Toggle*> others;
  for (Toggle* t : toggles_) {
    if (t != &toggle && t->IsOn()) others.push_back(t);
  }
  auto alive = AliveFlag();
  for (Toggle* t : others) {
    if (!*alive) return;
    // Contains compares pointers without dereferencing them, so a toggle destroyed by an earlier
    // listener is skipped.
    if (Contains(t)) t->Set(false, sendCallback);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  std::vector<Toggle*> on = ActiveToggles();
  auto alive = AliveFlag();
  // Restored even when a listener throws, unless the group is gone by then.
  struct Clearing {
    std::shared_ptr<const bool> alive;
    bool& flag;
    ~Clearing() {
      if (*alive) flag = false;
    }
  } clearing{alive, clearing_};
  // Without this, CanTurnOff would refuse the last toggle still on.
  clearing_ = true;
  for (Toggle* t : on) {
    if (!*alive) return;
    if (Contains(t)) t->Set(false, sendCallback);
  }
}

}  // namespace engine
