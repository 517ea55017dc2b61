#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabiji {

// A run of row names "ID_first" to "ID_last", both included.
struct SheetRowRange {
  int32_t first;
  int32_t last;
};

// A sheet's row names in sheet order, and the position of each name.
class SheetRowNames {
 public:
  explicit SheetRowNames(std::span<const SheetRowRange> ranges);

  const std::vector<std::string>& Names() const { return names_; }
  // The position of `name` (exact, case-sensitive), or none.
  std::optional<int32_t> PositionOf(std::string_view name) const;
  // The name at `position`, or the position in digits when the sheet has none there.
  std::string NameAt(int32_t position) const;

 private:
  std::vector<std::string> names_;
  std::map<std::string, int32_t, std::less<>> positions_;
};

}  // namespace tabiji
