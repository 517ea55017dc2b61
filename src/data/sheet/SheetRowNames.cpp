/*
 * Builds a sheet's row names from number ranges and looks them up both ways.
 */
#include "data/sheet/SheetRowNames.h"

namespace tabiji {

// Positions run on across ranges: 1 to 2, then 5 to 6, put ID_5 at position 2.
SheetRowNames::SheetRowNames(std::span<const SheetRowRange> ranges) {
  for (const SheetRowRange& range : ranges) {
    for (int32_t n = range.first; n <= range.last; ++n) {
      std::string name = "ID_" + std::to_string(n);
      // Must precede the push_back, which moves `name` away and changes the size.
      positions_.emplace(name, static_cast<int32_t>(names_.size()));
      names_.push_back(std::move(name));
    }
  }
}

std::optional<int32_t> SheetRowNames::PositionOf(std::string_view name) const {
  const auto found = positions_.find(name);
  if (found == positions_.end()) return std::nullopt;
  return found->second;
}

std::string SheetRowNames::NameAt(int32_t position) const {
  if (position >= 0 && static_cast<size_t>(position) < names_.size()) {
    return names_[static_cast<size_t>(position)];
  }
  return std::to_string(position);
}

}  // namespace tabiji
