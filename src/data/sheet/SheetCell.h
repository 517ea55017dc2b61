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
    // Most cells begin and end with a printable ASCII character or with Japanese:
    // nothing to trim.
    if (!text.empty() && CannotStartWhite(text) && CannotEndWhite(text)) return text;
    return TrimWhite(text);
  }

 private:
  static bool Printable(unsigned char c) { return c > ' ' && c < 0x7F; }
  // Of three-byte characters only those led by E1, E2 or E3 80 are white (U+1680,
  // U+2000 to U+205F, U+3000): kana (E3 81 to E3 83) and kanji (E4 to E9) are not.
  static bool NotWhiteLead(unsigned char lead, unsigned char next) {
    return (lead >= 0xE4 && lead <= 0xEF) || (lead == 0xE3 && next != 0x80);
  }
  static bool CannotStartWhite(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    return Printable(lead) ||
           (text.size() >= 3 && NotWhiteLead(lead, static_cast<unsigned char>(text[1])));
  }
  static bool CannotEndWhite(std::string_view text) {
    const auto last = static_cast<unsigned char>(text.back());
    if (Printable(last)) return true;
    if (text.size() < 3) return false;
    const auto lead = static_cast<unsigned char>(text[text.size() - 3]);
    const auto next = static_cast<unsigned char>(text[text.size() - 2]);
    // A whole three-byte character ends the text: a lead, then two continuation bytes.
    return (lead & 0xF0) == 0xE0 && (next & 0xC0) == 0x80 && (last & 0xC0) == 0x80 &&
           NotWhiteLead(lead, next);
  }
  static std::string_view TrimWhite(std::string_view text);
  // The error line of a cell that does not convert to `type`.
  static void LogFailure(std::string_view columnId, std::string_view text, std::string_view type);
};

}  // namespace tabiji
