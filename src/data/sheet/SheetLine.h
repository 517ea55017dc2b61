#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "data/sheet/SheetBreaks.h"
#include "data/sheet/SheetColumns.h"

namespace tabiji {

// Walks the data lines of a sheet export whose cells stand in the columns' own
// order, reading each line's cells one column after the other where they stand,
// without cutting the line into cells first. Each cell gets what SheetCell::Read
// gives it: a missing cell reads as empty, cells after the last column are passed
// over, and a line's last cell ends before a \r\n as before a \n. Blank lines
// (nothing but blanks and tabs) are skipped. A plain int, most cells, is read
// without a call.
class SheetLine {
 public:
  explicit SheetLine(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  // Moves to the next line that is not blank, past its row name's cell (not kept);
  // false when the text has no more.
  bool Next();

  // In line too, so that each column's search for its cell's end is a branch of its
  // own, which learns how long that column's cells run.
  template <class Field>
  [[gnu::always_inline]] void Read(std::string_view columnId, Field& out, SheetStore& store) {
    ReadSheetCell(columnId, NextCell(), out, store);
  }
  // In line, as a line's reads are written out one after the other; any other int
  // cell goes to the call below.
  [[gnu::always_inline]] void Read(std::string_view columnId, int32_t& out, SheetStore&) {
    if (lineDone_ || !ReadPlainInt(out)) ReadIntCell(columnId, out);
  }

 private:
  // The first tab or line feed from `c` on, or `end`.
  [[gnu::always_inline]] static const char* FindBreak(const char* c, const char* end) {
#if defined(__SSE2__)
    for (; end - c >= 16; c += 16) {
      if (const uint32_t found = BreaksOf16(c); found != 0) return c + std::countr_zero(found);
    }
#endif
    while (c != end && *c != '\t' && *c != '\n') ++c;
    return c;
  }

  // The next cell of the line, up to its tab or the line's end; empty once the line
  // has no more.
  [[gnu::always_inline]] std::string_view NextCell() {
    if (lineDone_) return {};
    const char* const start = at_;
    const char* const stop = FindBreak(start, end_);
    if (stop != end_ && *stop == '\t') {
      at_ = stop + 1;
      return {start, static_cast<size_t>(stop - start)};
    }
    lineDone_ = true;
    at_ = stop == end_ ? end_ : stop + 1;
    // The line's last cell: a \r before its \n (or the text's end) is the line end's.
    const char* cellEnd = stop != start && stop[-1] == '\r' ? stop - 1 : stop;
    return {start, static_cast<size_t>(cellEnd - start)};
  }
  [[gnu::noinline]] void ReadIntCell(std::string_view columnId, int32_t& out) {
    SheetCell::Read(columnId, NextCell(), out);
  }

  // A cell of one to nine digits, with a minus sign or none, read and passed; false
  // (nothing passed) for any other cell, which SheetCell::Read then gets whole.
  [[gnu::always_inline]] bool ReadPlainInt(int32_t& out) {
    const char* c = at_;
    const bool negative = c != end_ && *c == '-';
    c += negative;
    const char* const digits = c;
    uint32_t value = 0;
    for (; c != end_ && c - digits < 9; ++c) {
      const auto digit = static_cast<uint32_t>(static_cast<unsigned char>(*c)) - '0';
      if (digit > 9) break;
      value = value * 10 + digit;
    }
    if (c == digits) return false;
    if (c == end_) {
      lineDone_ = true;
    } else if (*c == '\t') {
      ++c;
    } else if (*c == '\n') {
      lineDone_ = true;
      ++c;
    } else if (*c == '\r' && (c + 1 == end_ || c[1] == '\n')) {
      lineDone_ = true;
      c += c + 1 == end_ ? 1 : 2;
    } else {
      return false;
    }
    out = negative ? -static_cast<int32_t>(value) : static_cast<int32_t>(value);
    at_ = c;
    return true;
  }

  const char* at_;
  const char* end_;
  // The line's last cell has been read: at_ stands at the next line's start.
  bool lineDone_ = true;
};

}  // namespace tabiji
