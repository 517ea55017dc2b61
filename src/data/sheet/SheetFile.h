#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "data/sheet/SheetFolder.h"

namespace tabiji {

// Reads one sheet's export: UTF-8 text, tab-separated, a header line of column ids
// (its first cell heads the row-name column) and then one line per row, row name
// first. Cells are matched to the table's columns by the header, so a reordered
// export still reads; a column the header lacks reads as empty cells (one warning).
// Line ends may be \n or \r\n; a line with nothing but tabs and blanks is skipped, and a
// line with fewer cells than the header has empty cells at its end. There is no
// quoting: a cell cannot hold a tab or a line break.
class SheetFile {
 public:
  using RowHandler = std::function<void(std::span<const std::string_view> input)>;
  // Told, before the first row, how many rows at most will follow.
  using SizeHandler = std::function<void(size_t rows)>;
  // Told the text of all the data lines at once (see SheetLine).
  using LinesHandler = std::function<void(std::string_view lines)>;

  // Calls `onRow` with the row name and one cell per id of `columnIds`, in that
  // order, for every data line; the texts are views into the file's text, valid
  // during the call. Returns false after one error line when the file cannot be
  // read or has no header.
  static bool Read(const std::filesystem::path& path, std::span<const std::string_view> columnIds,
                   const RowHandler& onRow);
  // The same for the file `name` of `folder`, read into `text`, and with `onSize`,
  // when set, told how many rows to expect. When `onLines` is set and the header is
  // the row name's and then exactly `columnIds` in order (as exports are), the data
  // lines go to `onLines` whole instead of being cut into cells for `onRow` (and
  // `onSize` is not told: the lines are not counted beforehand).
  static bool Read(const SheetFolder& folder, const std::string& name,
                   std::span<const std::string_view> columnIds, const RowHandler& onRow,
                   std::string& text, const SizeHandler& onSize, const LinesHandler& onLines = {});
};

}  // namespace tabiji
