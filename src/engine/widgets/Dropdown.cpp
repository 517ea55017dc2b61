/*
 * Both paths that write the chosen index pass it through Constrain first, and only Set can raise
 * the event.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>

namespace engine {

int32_t Dropdown::Constrain(int32_t index) const {
  if (options_.empty()) return -1;
  // With three options, 7 becomes 2 and -4 becomes 0.
  return std::clamp(index, 0, static_cast<int32_t>(options_.size()) - 1);
}

void Dropdown::Set(int32_t index, bool sendCallback) {
  if (!Assign(value_, Constrain(index))) return;
  if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  Assign(options_, std::move(options));
  // The options go in first because Constrain reads their new count; filling an empty list turns
  // -1 into 0.
  Assign(value_, Constrain(value_));
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  if (options.empty()) return;
  std::vector<std::string> all = options_;
  all.insert(all.end(), options.begin(), options.end());
  SetOptions(std::move(all));
}

std::string Dropdown::CaptionText() const {
  return value_ < 0 ? std::string() : options_[static_cast<size_t>(value_)];
}

bool Dropdown::Pick(int32_t index) {
  if (!AcceptsInput()) return false;
  int32_t before = value_;
  // A listener may destroy the dropdown, so value_ is read again only if it is still alive.
  auto alive = AliveFlag();
  SetValue(index);
  return *alive && value_ != before;
}

}  // namespace engine
