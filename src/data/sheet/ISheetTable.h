#pragma once

#include <string_view>

#include "data/sheet/ISheetRow.h"

namespace tabiji {

// Any sheet table, asked for a row by its row name.
class ISheetTable {
 public:
  virtual ~ISheetTable() = default;
  // The row named `rowName` (exact, case-sensitive), or nullptr after a log line.
  virtual const ISheetRow* GetGenRow(std::string_view rowName) const = 0;
};

}  // namespace tabiji
