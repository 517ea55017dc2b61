#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/ISheetRow.h"
#include "data/sheet/SheetColumns.h"

namespace tabiji {

// What every row of a sheet offers, written once over the row's column list
// (`Derived::Columns()`, declared with TABIJI_SHEET_COLUMNS). Data column 0 is the
// first column after the row name; the row name itself is not kept.
template <class Derived>
class SheetRow : public ISheetRow {
 public:
  // The number of data columns.
  static int32_t Length() { return static_cast<int32_t>(Derived::Columns().size()); }

  // A row from the row name (input[0], not kept) and one text per column in column
  // order; texts beyond those are ignored, and missing ones read as empty cells
  // (tables refuse such short input before they get here). The row's texts view
  // `input`'s and its lists' items are kept in `store`: both must outlive the row.
  static Derived FromCells(std::span<const std::string_view> input, SheetStore& store) {
    Derived row;
    Derived::ReadColumns(row, input.empty() ? input : input.subspan(1), store);
    return row;
  }

  // The text of data column `index`; "" outside 0 .. Length() - 1.
  std::string GetStringDataByIndex(int32_t index) const {
    if (index < 0 || index >= Length()) return {};
    return Derived::Columns()[static_cast<size_t>(index)].Text(Self());
  }
  std::string operator[](int32_t index) const { return GetStringDataByIndex(index); }

  std::string GetStringData(std::string_view colID) const override {
    for (const auto& column : Derived::Columns()) {
      if (column.id == colID) return column.Text(Self());
    }
    return {};
  }

  // "{_uid : 5} {_jobId : 1} ..." for every data column, each followed by a space.
  std::string ToString() const {
    std::string text;
    for (const auto& column : Derived::Columns()) {
      text.append("{").append(column.id).append(" : ").append(column.Text(Self())).append("} ");
    }
    return text;
  }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace tabiji
