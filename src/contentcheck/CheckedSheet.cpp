/*
 * Checks a sheet in two passes over the same file. CheckLayout judges the raw text against the
 * column ids; SheetFile::Read then feeds the rows to the table, and log lines captured while a row
 * is added become violations of that row. Last, CheckRowNames compares the collected names with
 * the expected ones. A wrong header or cell count does not stop the load, but a file that cannot
 * be opened or has no header line does.
 */
#include "contentcheck/CheckedSheet.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "contentcheck/ContentReport.h"
#include "data/sheet/AffixDB.h"
#include "data/sheet/EnemyDB.h"
#include "data/sheet/EquipmentDB.h"
#include "data/sheet/GatherDB.h"
#include "data/sheet/HireDB.h"
#include "data/sheet/IngredientDB.h"
#include "data/sheet/JobDB.h"
#include "data/sheet/LvDB.h"
#include "data/sheet/PlaceDB.h"
#include "data/sheet/PlaceLvDB.h"
#include "data/sheet/PlayerNameDB.h"
#include "data/sheet/RecipeDB.h"
#include "data/sheet/SheetFile.h"
#include "data/sheet/ShopDB.h"
#include "data/sheet/SkillDB.h"
#include "engine/Log.h"

namespace tabiji {

bool KeptByDatabase(const EnemyDBRow& row) {
  return !row._kind.empty();
}
bool KeptByDatabase(const EquipmentDBRow& row) {
  return !row._name.empty();
}
bool KeptByDatabase(const JobDBRow& row) {
  return !row._name.empty();
}
bool KeptByDatabase(const PlaceDBRow& row) {
  return row._uid != 0;
}
// Unlike a place, whose negative id is kept, an unlock needs an id above 0.
bool KeptByDatabase(const PlaceLvDBRow& row) {
  return row._uid > 0;
}
bool KeptByDatabase(const RecipeDBRow& row) {
  return row._targetId != 0;
}

namespace {

// Both pieces must match the loader's log text exactly; if they stop matching, faults are still
// reported but lose their column.
constexpr std::string_view CONVERT_PREFIX = "Failed To Convert ";
constexpr std::string_view CONVERT_COLUMN_END = " string: ";

// Empty cells count, so two tabs in a row enclose one, and an empty line gives a single empty
// cell: callers can rely on cells[0]. The views point into the text behind `line` and last only as
// long as it does.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (size_t end; (end = line.find('\t', start)) != std::string_view::npos; start = end + 1) {
    cells.push_back(line.substr(start, end - start));
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::string Join(std::span<const std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(text.empty() ? "" : " ").append(part);
  return text;
}

// The file's shape, read the way the loader reads it (a byte-order mark and \r\n
// allowed, blank lines skipped, the first other line the header) but without its
// leniency: the header must be the column ids in order and every line must hold
// exactly one cell per column after the row name. False when there is nothing to load.
bool CheckLayout(const std::filesystem::path& path, std::string_view sheet,
                 std::span<const std::string_view> columnIds, ContentReport& report) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report.Add(sheet, "", "", "cannot read " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  std::stringstream whole;
  whole << in.rdbuf();
  std::string text = whole.str();
  // The header's first cell is not compared, so a mark left in place would matter when the first
  // line is blank: that line would then pass for the header.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);

  std::istringstream lines(text);
  bool header = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    // A line of nothing but tabs is blank too, not a row of empty cells.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const std::vector<std::string_view> cells = SplitTabs(line);
    if (!header) {
      header = true;
      const std::span<const std::string_view> found = std::span(cells).subspan(1);
      // The four-iterator std::equal also compares lengths, so a missing or extra column at the
      // end fails.
      if (!std::equal(found.begin(), found.end(), columnIds.begin(), columnIds.end())) {
        report.Add(sheet, "header", "",
                   "columns \"" + Join(found) + "\", expected \"" + Join(columnIds) + "\"");
      }
    } else if (cells.size() != columnIds.size() + 1) {
      report.Add(sheet, cells[0], "",
                 std::to_string(cells.size()) + " cells, expected " +
                     std::to_string(columnIds.size() + 1) + " (the row name and " +
                     std::to_string(columnIds.size()) + " columns)");
    }
  }
  if (!header) report.Add(sheet, "", "", "no header line in " + path.string());
  return header;
}

// A log line written while a row was added: a conversion failure names its column.
void ReportRowLog(std::string_view sheet, std::string_view row, const std::string& message,
                  ContentReport& report) {
  // "Failed To Convert _cd string: x" gives the column "_cd"; a message of another form keeps the
  // column empty and is reported whole.
  std::string column;
  if (message.starts_with(CONVERT_PREFIX)) {
    const size_t end = message.find(CONVERT_COLUMN_END, CONVERT_PREFIX.size());
    if (end != std::string::npos) {
      column = message.substr(CONVERT_PREFIX.size(), end - CONVERT_PREFIX.size());
    }
  }
  report.Add(sheet, row, column, message);
}

// The row names against the sheet's: unknown, repeated, out of order, missing
// (runs of missing names on one line), and the count.
void CheckRowNames(std::string_view sheet, const std::vector<std::string>& found,
                   const SheetRowNames& expected, ContentReport& report) {
  const std::vector<std::string>& names = expected.Names();
  if (found.size() != names.size()) {
    report.Add(sheet, "", "",
               std::to_string(found.size()) + " rows, expected " + std::to_string(names.size()));
  }
  std::set<int32_t> seen;
  // The furthest position reached in order. A misplaced row does not move it: for expected A B C D
  // and found A C B D, B (1) is reported against C (2), and D (3) still passes.
  std::optional<int32_t> last;
  for (const std::string& name : found) {
    const std::optional<int32_t> position = expected.PositionOf(name);
    if (!position) {
      report.Add(sheet, name, "", "not a row name of the sheet");
    } else if (!seen.insert(*position).second) {
      report.Add(sheet, name, "", "row name repeated");
    } else if (last && *position < *last) {
      report.Add(sheet, name, "", "out of order: it comes after " + expected.NameAt(*last));
    } else {
      last = position;
    }
  }
  for (int32_t p = 0; p < static_cast<int32_t>(names.size()); ++p) {
    if (seen.contains(p)) continue;
    // Extends the gap to its last missing name. With five names and only 0 and 4 seen, p = 1 runs
    // to end = 3, one line covers both ends, and the loop resumes at 4.
    int32_t end = p;
    while (end + 1 < static_cast<int32_t>(names.size()) && !seen.contains(end + 1)) ++end;
    if (end == p) {
      report.Add(sheet, names[p], "", "row missing");
    } else {
      report.Add(sheet, names[p] + ".." + names[end], "", "rows missing");
    }
    p = end;
  }
}

}  // namespace

template <class Table>
void CheckedSheet<Table>::Load(const std::filesystem::path& folder,
                               std::span<const SheetRowRange> expectedRows, ContentReport& report) {
  table_.Clear();
  rowNames_.clear();
  const std::filesystem::path path = folder / (std::string(NAME) + ".tsv");
  std::vector<std::string_view> ids;
  for (const auto& column : Row::Columns()) ids.push_back(column.id);
  // Leaves the sheet empty with that one fault, rather than also listing each expected row as
  // missing.
  if (!CheckLayout(path, NAME, ids, report)) return;

  // The loader's own lines (a missing column) are covered by the header check.
  engine::LogCapture capture;
  SheetFile::Read(path, ids, [&](std::span<const std::string_view> input) {
    const size_t before = capture.Entries().size();
    table_.AddRow(input);
    // Copied, because the name must outlive the callback's input. ForEachKept pairs names and rows
    // by index, so exactly one name goes in per added row.
    rowNames_.emplace_back(input[0]);
    for (size_t i = before; i < capture.Entries().size(); ++i) {
      ReportRowLog(NAME, input[0], capture.Entries()[i].message, report);
    }
  });
  CheckRowNames(NAME, rowNames_, SheetRowNames(expectedRows), report);
}

// Load is defined here and not in the header, so each table needs its own instantiation; without
// it, code that loads a new sheet does not link.
template class CheckedSheet<AffixDB>;
template class CheckedSheet<EnemyDB>;
template class CheckedSheet<EquipmentDB>;
template class CheckedSheet<GatherDB>;
template class CheckedSheet<HireDB>;
template class CheckedSheet<IngredientDB>;
template class CheckedSheet<JobDB>;
template class CheckedSheet<LvDB>;
template class CheckedSheet<PlaceDB>;
template class CheckedSheet<PlaceLvDB>;
template class CheckedSheet<PlayerNameDB>;
template class CheckedSheet<RecipeDB>;
template class CheckedSheet<ShopDB>;
template class CheckedSheet<SkillDB>;

}  // namespace tabiji
