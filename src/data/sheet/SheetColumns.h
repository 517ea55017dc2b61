#pragma once

#include <span>

#include "data/sheet/SheetColumn.h"

namespace tabiji {

// Reads one cell into a row's field: a list keeps its items in `store`.
template <class Field>
void ReadSheetCell(std::string_view columnId, std::string_view cell, Field& out,
                   SheetStore& store) {
  if constexpr (requires { SheetCell::Read(columnId, cell, out, store); }) {
    SheetCell::Read(columnId, cell, out, store);
  } else {
    SheetCell::Read(columnId, cell, out);
  }
}

}  // namespace tabiji

// Declares a row's fields and its column list from one list of (type, column id)
// pairs in column order, so that fields and columns can never disagree:
//
//   struct AffixDBRow : SheetRow<AffixDBRow> {
//     TABIJI_SHEET_COLUMNS(AffixDBRow, (int32_t, _uid), (std::string_view, _category))
//   };
//
// gives `int32_t _uid{}; std::string_view _category{};`, a static Columns() listing
// {"_uid", &AffixDBRow::_uid}, {"_category", &AffixDBRow::_category}, and a static
// ReadColumns(row, cells, store) that reads cells[0] into _uid and cells[1] into
// _category (a missing cell as ""), each through the SheetCell::Read of its field's
// type, lists keeping their items in `store`: the calls are written out, so reading a
// row picks no conversion at run time. ReadLine(row, line, store) does the same with
// each cell taken in turn from `line` (a SheetLine).
#define TABIJI_SHEET_COLUMNS(Row, ...)                                       \
  TABIJI_SHEET_FOR_EACH(TABIJI_SHEET_FIELD, Row, __VA_ARGS__)                \
  static std::span<const ::tabiji::SheetColumn<Row>> Columns() {             \
    static constexpr ::tabiji::SheetColumn<Row> COLUMNS[] = {                \
        TABIJI_SHEET_FOR_EACH(TABIJI_SHEET_COLUMN, Row, __VA_ARGS__)};       \
    return COLUMNS;                                                          \
  }                                                                          \
  static void ReadColumns(Row& row, std::span<const std::string_view> cells, \
                          ::tabiji::SheetStore& store) {                     \
    size_t next = 0;                                                         \
    const auto cell = [&cells, &next] {                                      \
      const size_t at = next++;                                              \
      return at < cells.size() ? cells[at] : std::string_view();             \
    };                                                                       \
    TABIJI_SHEET_FOR_EACH(TABIJI_SHEET_READ, Row, __VA_ARGS__)               \
  }                                                                          \
  template <class Line>                                                      \
  static void ReadLine(Row& row, Line& line, ::tabiji::SheetStore& store) {  \
    TABIJI_SHEET_FOR_EACH(TABIJI_SHEET_READ_NEXT, Row, __VA_ARGS__)          \
  }

#define TABIJI_SHEET_FIELD(Row, pair) TABIJI_SHEET_FIELD_OF pair
#define TABIJI_SHEET_FIELD_OF(type, name) type name{};
#define TABIJI_SHEET_COLUMN(Row, pair) TABIJI_SHEET_COLUMN_OF(Row, TABIJI_SHEET_NAME_OF pair)
#define TABIJI_SHEET_NAME_OF(type, name) name
#define TABIJI_SHEET_COLUMN_OF(Row, name) TABIJI_SHEET_COLUMN_ENTRY(Row, name)
#define TABIJI_SHEET_COLUMN_ENTRY(Row, name) {#name, &Row::name},
#define TABIJI_SHEET_READ(Row, pair) TABIJI_SHEET_READ_OF(TABIJI_SHEET_NAME_OF pair)
#define TABIJI_SHEET_READ_OF(name) TABIJI_SHEET_READ_ENTRY(name)
#define TABIJI_SHEET_READ_ENTRY(name) ::tabiji::ReadSheetCell(#name, cell(), row.name, store);
#define TABIJI_SHEET_READ_NEXT(Row, pair) TABIJI_SHEET_READ_NEXT_OF(TABIJI_SHEET_NAME_OF pair)
#define TABIJI_SHEET_READ_NEXT_OF(name) TABIJI_SHEET_READ_NEXT_ENTRY(name)
#define TABIJI_SHEET_READ_NEXT_ENTRY(name) line.Read(#name, row.name, store);

// TABIJI_SHEET_FOR_EACH(macro, context, a, b, ...) gives macro(context, a) macro(context, b)
// ...: the rescans below allow up to 64 entries, well above the widest sheet.
#define TABIJI_SHEET_FOR_EACH(macro, context, ...) \
  __VA_OPT__(TABIJI_SHEET_EXPAND(TABIJI_SHEET_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define TABIJI_SHEET_FOR_EACH_STEP(macro, context, first, ...) \
  macro(context, first)                                        \
      __VA_OPT__(TABIJI_SHEET_FOR_EACH_AGAIN TABIJI_SHEET_PARENS(macro, context, __VA_ARGS__))
#define TABIJI_SHEET_FOR_EACH_AGAIN() TABIJI_SHEET_FOR_EACH_STEP
#define TABIJI_SHEET_PARENS ()
#define TABIJI_SHEET_EXPAND(...) \
  TABIJI_SHEET_EXPAND16(         \
      TABIJI_SHEET_EXPAND16(TABIJI_SHEET_EXPAND16(TABIJI_SHEET_EXPAND16(__VA_ARGS__))))
#define TABIJI_SHEET_EXPAND16(...) \
  TABIJI_SHEET_EXPAND4(            \
      TABIJI_SHEET_EXPAND4(TABIJI_SHEET_EXPAND4(TABIJI_SHEET_EXPAND4(__VA_ARGS__))))
#define TABIJI_SHEET_EXPAND4(...) \
  TABIJI_SHEET_EXPAND1(           \
      TABIJI_SHEET_EXPAND1(TABIJI_SHEET_EXPAND1(TABIJI_SHEET_EXPAND1(__VA_ARGS__))))
#define TABIJI_SHEET_EXPAND1(...) __VA_ARGS__
