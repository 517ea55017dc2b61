#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetFile.h"

namespace engine {
class GameObject;
}

namespace tabiji {

// Fills sheet tables from their exports: table X reads <folder>/X.tsv (see SheetFile).
// A file that cannot be read leaves its table empty, after one log line.
class SheetLoader {
 public:
  // Empties `table`, then adds one row per data line of its file. False when the
  // file could not be read.
  template <class Table>
  static bool Load(Table& table, const std::filesystem::path& folder) {
    return Load(table, SheetFolder(folder));
  }
  // The same, from the opened `folder`. The table keeps the file's text, which its
  // rows view.
  template <class Table>
  static bool Load(Table& table, const SheetFolder& folder) {
    table.Clear();
    static const std::vector<std::string_view> ids = ColumnIds<typename Table::RowType>();
    return SheetFile::Read(
        folder, std::string(Table::NAME) + ".tsv", ids,
        [&table](std::span<const std::string_view> input) { table.AddKeptRow(input); },
        table.store_.AddText(), [&table](size_t rows) { table.Rows.reserve(rows); },
        [&table](std::string_view lines) { table.AddKeptLines(lines); });
  }

  // Gives `owner` the fourteen sheet tables (adding those it lacks as components) and
  // loads each from `folder`. Returns how many files could be read.
  static int32_t LoadAll(engine::GameObject& owner, const std::filesystem::path& folder);

 private:
  template <class Row>
  static std::vector<std::string_view> ColumnIds() {
    std::vector<std::string_view> ids;
    for (const auto& column : Row::Columns()) ids.push_back(column.id);
    return ids;
  }
};

}  // namespace tabiji
