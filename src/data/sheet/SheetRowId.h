#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabiji {

// A row's position in the sheet `Table`, typed by the sheet so that one sheet's ids
// cannot index another. It stands for the sheet's row names: "ID_56" of the skill
// sheet is position 54 (its value is the position, not the number in the name).
template <class Table>
class SheetRowId {
 public:
  constexpr explicit SheetRowId(int32_t position) : position_(position) {}

  // The id of the row name `name` (exact, case-sensitive), or none.
  static std::optional<SheetRowId> Parse(std::string_view name) {
    const std::optional<int32_t> position = Table::RowNameList().PositionOf(name);
    if (!position) return std::nullopt;
    return SheetRowId(*position);
  }

  constexpr int32_t Value() const { return position_; }
  // The row name, or the position in digits when the sheet has no row name there.
  std::string Name() const { return Table::RowNameList().NameAt(position_); }

  friend constexpr auto operator<=>(SheetRowId, SheetRowId) = default;

 private:
  int32_t position_;
};

}  // namespace tabiji
