#pragma once

#include "engine/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch. Its state changes raise onValueChanged(isOn) (not the
// WithoutNotify forms); a tap flips it while the toggle takes input. In a group
// (ToggleGroup) turning it on turns the group's others off, and the group may
// keep it on (see ToggleGroup). Destroying a toggle takes it out of its group.
class Toggle : public Selectable {
 public:
  Toggle();
  ~Toggle() override;

  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool isOn) { Set(isOn, true); }
  // The same change, without raising this toggle's event nor those of the
  // group's toggles it turns off.
  void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
  // What a tap does: flips the toggle if it takes input; true when it did change.
  bool Tap();

  ToggleGroup* Group() const { return group_; }
  // Leaves the old group and joins `group` (nullptr: none); joining while on
  // turns the new group's other toggles off.
  void SetGroup(ToggleGroup* group);

 private:
  friend class ToggleGroup;

  void Set(bool isOn, bool sendCallback);

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace engine
