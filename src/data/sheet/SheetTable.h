#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/ISheetTable.h"
#include "data/sheet/SheetLine.h"
#include "data/sheet/SheetRowId.h"
#include "data/sheet/SheetRowNames.h"
#include "data/sheet/SheetTableBase.h"
#include "engine/Log.h"

namespace tabiji {

// A sheet table: the sheet's rows as typed records in sheet order, with the sheet's
// row names. `Table` names the sheet (`NAME`, e.g. "SkillDB") and its row names
// (`ROWS`, runs of "ID_n"); `Row` declares the columns. Rows are kept as added: never
// sorted, merged or checked for duplicate ids, so a lookup by row name relies on the
// rows standing in the order the row names describe. The rows' texts and lists are
// views of what the table keeps (see SheetStore): a row, or a copy of it, is valid
// as long as its table is and until the table is cleared.
template <class Table, class Row>
class SheetTable : public SheetTableBase, public ISheetTable {
 public:
  using rowIds = SheetRowId<Table>;
  using RowType = Row;

  // The sheet's row names in sheet order (shared by every table of this sheet).
  const std::vector<std::string>& rowNames;
  std::vector<Row> Rows;

  SheetTable() : rowNames(RowNameList().Names()) {}

  static const SheetRowNames& RowNameList() {
    static const SheetRowNames names(Table::ROWS);
    return names;
  }

  // input: the row name, then one text per column. Shorter input adds no row. The
  // texts are copied, so they need not outlive the call.
  void AddRowGeneric(const std::vector<std::string>& input) override {
    const std::vector<std::string_view> cells(input.begin(), input.end());
    AddRow(cells);
  }
  void AddRow(std::span<const std::string_view> input) {
    if (!HasCells(input)) return;
    const std::vector<std::string_view> kept = store_.Keep(input);
    Row::ReadColumns(Rows.emplace_back(), std::span(kept).subspan(1), store_);
  }

  void Clear() override {
    Rows.clear();
    store_.Clear();
  }

  // The row at position `id`, or nullptr after a log line. Pointers stay valid until
  // rows are added or cleared.
  const Row* GetRow(rowIds id) const {
    if (id.Value() < 0 || static_cast<size_t>(id.Value()) >= Rows.size()) {
      engine::Log::Error("data", id.Name() + " not found: no row at position " +
                                     std::to_string(id.Value()) + " of " +
                                     std::string(Table::NAME) + " (" + std::to_string(Rows.size()) +
                                     " rows)");
      return nullptr;
    }
    return &Rows[static_cast<size_t>(id.Value())];
  }

  // The row at the position of the row name `rowName`, or nullptr after a log line.
  const Row* GetRow(std::string_view rowName) const {
    const std::optional<rowIds> id = rowIds::Parse(rowName);
    if (!id || static_cast<size_t>(id->Value()) >= Rows.size()) {
      engine::Log::Error("data",
                         std::string(rowName) + " is not a member of the rowIds enumeration.");
      return nullptr;
    }
    return &Rows[static_cast<size_t>(id->Value())];
  }

  const ISheetRow* GetGenRow(rowIds id) const { return GetRow(id); }
  const ISheetRow* GetGenRow(std::string_view rowName) const override { return GetRow(rowName); }

 private:
  friend class SheetLoader;

  // False, after a log line, when `input` lacks the row name or a column.
  static bool HasCells(std::span<const std::string_view> input) {
    const size_t needed = static_cast<size_t>(Row::Length()) + 1;
    if (input.size() < needed) {
      std::string line(Table::NAME);
      line.append(": row ")
          .append(input.empty() ? std::string_view("(no name)") : input[0])
          .append(" has ")
          .append(std::to_string(input.size()))
          .append(" cells but needs ")
          .append(std::to_string(needed))
          .append(" (the row name and every column); not added");
      engine::Log::Error("data", line);
      return false;
    }
    return true;
  }

  // AddRow for `input` that views a text the table already keeps: nothing is copied.
  void AddKeptRow(std::span<const std::string_view> input) {
    if (HasCells(input)) Row::ReadColumns(Rows.emplace_back(), input.subspan(1), store_);
  }
  // A row for every line of `lines`, a kept text whose cells stand in column order.
  // Room is made for as many rows as the sheet has row names, as exports have, so the
  // lines need no count beforehand; a longer export has the lines left counted once.
  void AddKeptLines(std::string_view lines) {
    Rows.reserve(Rows.size() + rowNames.size());
    SheetLine line(lines);
    while (line.Next()) {
      if (Rows.size() == Rows.capacity()) Rows.reserve(Rows.size() + line.LinesLeft());
      Row::ReadLine(Rows.emplace_back(), line, store_);
    }
  }

  SheetStore store_;
};

}  // namespace tabiji
