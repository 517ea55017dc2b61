#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetNumber.h"
#include "data/sheet/SheetStore.h"

namespace tabiji {

// Turns one sheet cell into its column's value, and a value back into text. A cell
// that does not convert leaves the field at its zero value and writes one error line
// naming the column, the text and the wanted type; it never stops the row.
// Lists: an int list is split at ",", a string list at "|"; empty pieces are dropped,
// string pieces are trimmed afterwards (so a piece of blanks stays, as ""). A list's
// items are kept in `store`.
class SheetCell {
 public:
  // Ints and texts are most of a sheet's cells: their common forms are read in line.
  static void Read(std::string_view columnId, std::string_view cell, int32_t& out) {
    if (!SheetNumber::ReadInt(cell, out)) LogFailure(columnId, cell, "int");
  }
  static void Read(std::string_view columnId, std::string_view cell, float& out);
  static void Read(std::string_view columnId, std::string_view cell, bool& out);
  // A text is a view of `cell`, trimmed.
  static void Read(std::string_view, std::string_view cell, std::string_view& out) {
    out = Trim(cell);
  }
  static void Read(std::string_view columnId, std::string_view cell, std::span<const int32_t>& out,
                   SheetStore& store);
  static void Read(std::string_view columnId, std::string_view cell,
                   std::span<const std::string_view>& out, SheetStore& store);

  // Ints in decimal, bools as True/False, floats in their shortest exact form, lists
  // joined the way they are read.
  static std::string Text(int32_t value);
  static std::string Text(float value);
  static std::string Text(bool value);
  static std::string Text(std::string_view value) { return std::string(value); }
  static std::string Text(std::span<const int32_t> value);
  static std::string Text(std::span<const std::string_view> value);

  // Removes white space (as Unicode counts it, ideographic space included) at both ends.
  static std::string_view Trim(std::string_view text) {
    // Most cells begin and end with a printable ASCII character: nothing to trim.
    const auto printable = [](char c) { return c > ' ' && c < '\x7F'; };
    if (!text.empty() && printable(text.front()) && printable(text.back())) return text;
    return TrimWhite(text);
  }

 private:
  static std::string_view TrimWhite(std::string_view text);
  // The error line of a cell that does not convert to `type`.
  static void LogFailure(std::string_view columnId, std::string_view text, std::string_view type);
};

}  // namespace tabiji
