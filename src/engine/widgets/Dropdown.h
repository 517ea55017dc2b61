#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

// A choice among a list of option texts. The value is the index of the chosen
// option, always within the list (-1 while the list is empty, as the front end's
// combo box reads it). Changing the value raises onValueChanged(index); changing
// the options keeps the value in range without raising it.
class Dropdown : public Selectable {
 public:
  Event<int32_t> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions() { SetOptions({}); }

  int32_t Value() const { return value_; }
  // Clamped into the list.
  void SetValue(int32_t index) { Set(index, true); }
  void SetValueWithoutNotify(int32_t index) { Set(index, false); }
  // The text of the chosen option ("" while the list is empty).
  std::string CaptionText() const;

  // The player picks option `index`: taken only while the dropdown takes input;
  // true when the value changed.
  bool Pick(int32_t index);

 private:
  int32_t Constrain(int32_t index) const;
  void Set(int32_t index, bool sendCallback);

  std::vector<std::string> options_;
  int32_t value_ = -1;
};

}  // namespace engine
