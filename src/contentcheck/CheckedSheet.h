#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetRowNames.h"

namespace tabiji {

class ContentReport;
struct EnemyDBRow;
struct EquipmentDBRow;
struct JobDBRow;
struct PlaceDBRow;
struct PlaceLvDBRow;
struct RecipeDBRow;

// Whether the game database builds a record from a row: it skips the rows it
// treats as unused (a job or template without a name, an enemy without a kind,
// a place with id 0, an unlock with an id of 0 or less, a recipe without a
// product). Every row of the other sheets is kept.
bool KeptByDatabase(const EnemyDBRow& row);
bool KeptByDatabase(const EquipmentDBRow& row);
bool KeptByDatabase(const JobDBRow& row);
bool KeptByDatabase(const PlaceDBRow& row);
bool KeptByDatabase(const PlaceLvDBRow& row);
bool KeptByDatabase(const RecipeDBRow& row);
template <class Row>
bool KeptByDatabase(const Row&) {
  return true;
}

// One sheet as the content checks see it: the table filled by the game's own
// loader, and the row name each row carries in the file, so that a fault is
// reported where a designer finds it even when the names are wrong. Loading
// reports every fault of the file's shape and cells; the rows are kept anyway,
// as the game would keep them, so the later checks still see the data.
template <class Table>
class CheckedSheet {
 public:
  using Row = typename Table::RowType;
  static constexpr std::string_view NAME = Table::NAME;

  const std::vector<Row>& Rows() const { return table_.Rows; }
  const std::string& RowName(size_t index) const { return rowNames_[index]; }

  // Calls fn(row, rowName) for every row the database keeps, in sheet order.
  template <class Fn>
  void ForEachKept(Fn&& fn) const {
    for (size_t i = 0; i < Rows().size(); ++i) {
      if (KeptByDatabase(Rows()[i])) fn(Rows()[i], rowNames_[i]);
    }
  }

  // Reads <folder>/<NAME>.tsv and reports, under the sheet's name: a file that
  // cannot be read; a header that is not the sheet's column ids in order; a line
  // whose cell count is not the row name plus one per column; row names that
  // are not `expectedRows` in order; and every cell the loader fails to convert
  // (its log line, with the row and column).
  void Load(const std::filesystem::path& folder, std::span<const SheetRowRange> expectedRows,
            ContentReport& report);

 private:
  Table table_;
  std::vector<std::string> rowNames_;
};

}  // namespace tabiji
