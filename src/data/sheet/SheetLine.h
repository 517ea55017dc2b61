#pragma once

#include <bit>
#include <cstddef>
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
// (nothing but blanks and tabs) are skipped.
//
// The tabs and line feeds are found 64 bytes at a time, as one bit each in a mask, and
// each cell's end is the mask's next bit: finding it takes no look at the bytes, so
// one cell's end never waits for the search of the one before (a search per cell
// would: each would start where the last one ended).
class SheetLine {
 public:
  explicit SheetLine(std::string_view text)
      : at_(text.data()), end_(text.data() + text.size()), block_(at_), breaks_(BreaksAt(at_)) {}

  // Moves to the next line that is not blank, past its row name's cell (not kept);
  // false when the text has no more. In line, as are the reads of a line's cells, so
  // that the reader's place stays in registers from one cell to the next.
  [[gnu::always_inline]] bool Next() {
    if (!lineDone_) {
      const char* stop = NextBreak();
      while (stop != end_ && *stop != '\n') stop = NextBreak();
      at_ = stop == end_ ? end_ : stop + 1;
    }
    while (at_ != end_) {
      const char first = *at_;
      if (first == ' ' || first == '\t' || first == '\r' || first == '\n') {
        // Perhaps a blank line: nothing but blanks and tabs before its (\r)\n.
        if (const char* const next = PastBlankLine(at_, end_); next != nullptr) {
          at_ = next;
          DropBreaksBefore(next);
          continue;
        }
      }
      lineDone_ = false;
      NextCell();
      return true;
    }
    return false;
  }

  // About how many lines are left: the line feeds from here on, and one.
  size_t LinesLeft() const {
    return CountLineFeeds(std::string_view(at_, static_cast<size_t>(end_ - at_))) + 1;
  }

  template <class Field>
  [[gnu::always_inline]] void Read(std::string_view columnId, Field& out, SheetStore& store) {
    ReadSheetCell(columnId, NextCell(), out, store);
  }
  // Plain digits, the commonest int cell, are read here; anything else (a sign, a
  // group comma, a bad cell) as any int cell is.
  [[gnu::always_inline]] void Read(std::string_view columnId, int32_t& out, SheetStore&) {
    const std::string_view cell = NextCell();
    if (!ReadDigits(cell, 9, out)) SheetCell::Read(columnId, cell, out);
  }
  // So are floats that are whole numbers of up to seven digits, which a float holds
  // exactly.
  [[gnu::always_inline]] void Read(std::string_view columnId, float& out, SheetStore&) {
    const std::string_view cell = NextCell();
    int32_t whole = 0;
    if (ReadDigits(cell, 7, whole)) {
      out = static_cast<float>(whole);
    } else {
      SheetCell::Read(columnId, cell, out);
    }
  }

 private:
  // `cell` as a number when it is 1 to `longest` (at most 9) digits and nothing else.
  [[gnu::always_inline]] static bool ReadDigits(std::string_view cell, size_t longest,
                                                int32_t& out) {
    const char* c = cell.data();
    const char* const end = c + cell.size();
    // An empty cell wraps round to the largest size, and is refused with the long ones.
    if (cell.size() - 1 >= longest) return false;
    uint32_t value = 0;
    for (; c != end; ++c) {
      const auto digit = static_cast<uint32_t>(static_cast<unsigned char>(*c) - '0');
      if (digit > 9) return false;
      value = value * 10 + digit;
    }
    out = static_cast<int32_t>(value);
    return true;
  }

  // The start of the line after the one `at` stands in when that line is blank, else
  // nullptr.
  static const char* PastBlankLine(const char* at, const char* end);

  // The tabs and line feeds of the 64 bytes from `block` (fewer at the text's end).
  [[gnu::always_inline]] uint64_t BreaksAt(const char* block) const {
    const auto left = static_cast<size_t>(end_ - block);
    return left >= 64 ? BreaksOf64(block) : BreaksOfLast(block, left);
  }

  // The first tab or line feed not yet passed, or `end_`; it is passed.
  [[gnu::always_inline]] const char* NextBreak() {
    while (breaks_ == 0) {
      if (end_ - block_ <= 64) return end_;
      block_ += 64;
      breaks_ = BreaksAt(block_);
    }
    const char* const found = block_ + std::countr_zero(breaks_);
    breaks_ &= breaks_ - 1;
    return found;
  }

  // Passes the tabs and line feeds before `at`, a place reached without them.
  void DropBreaksBefore(const char* at) {
    const auto ahead = static_cast<size_t>(at - block_);
    if (ahead >= 64) {
      block_ += ahead & ~size_t{63};
      breaks_ = block_ != end_ ? BreaksAt(block_) : 0;
    }
    breaks_ &= ~uint64_t{0} << (at - block_);
  }

  // The next cell of the line, up to its tab or the line's end; empty once the line
  // has no more.
  [[gnu::always_inline]] std::string_view NextCell() {
    if (lineDone_) return {};
    const char* const start = at_;
    const char* const stop = NextBreak();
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

  const char* at_;
  const char* end_;
  // The line's last cell has been read: at_ stands at the next line's start.
  bool lineDone_ = true;
  // The 64 bytes the next tab or line feed is looked for in, and those of them not yet
  // passed (bit i for byte block_[i]).
  const char* block_;
  uint64_t breaks_;
};

}  // namespace tabiji
