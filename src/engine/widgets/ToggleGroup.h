#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: when one turns on, every other toggle of the
// group turns off (each raising its own event first). Unless switching off is
// allowed, the toggle that is on cannot be turned off by a tap or by code while
// no other one is on; SetAllTogglesOff is the way to clear the group. Toggles
// join through Toggle::SetGroup and leave when they are destroyed; the group
// keeps them in the order they joined, whether their objects are active or not.
class ToggleGroup : public Widget {
 public:
  ToggleGroup();
  ~ToggleGroup() override;

  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { Assign(allowSwitchOff_, allow); }

  const std::vector<Toggle*>& Toggles() const { return toggles_; }
  bool AnyTogglesOn() const;
  // The toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  // The first toggle that is on, or nullptr.
  Toggle* FirstActiveToggle() const;
  // Turns every toggle off, even where switching off is not allowed.
  void SetAllTogglesOff(bool sendCallback = true);
  // Makes `toggle` a member, as Toggle::SetGroup(this) does.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

 private:
  friend class Toggle;

  bool Contains(const Toggle* toggle) const;
  // Whether a toggle that is on may turn off now.
  bool CanTurnOff(const Toggle& toggle) const;
  // `toggle` turned on: the others turn off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback);
  void UnlinkAll();

  std::vector<Toggle*> toggles_;
  bool allowSwitchOff_ = false;
  bool clearing_ = false;  // inside SetAllTogglesOff
};

}  // namespace engine
