/*
 * Converts sheet cell text into floats, bools and lists, turns values back into text, and strips
 * Unicode white space from both ends of a text. Number parsing is left to SheetNumber, and a
 * number or bool that does not convert ends in LogFailure. The list readers walk a cell twice,
 * once to count its pieces and once to fill the items taken from the store. Trim in the header
 * settles the common cases and passes the others to TrimWhite, which decodes one UTF-8 character
 * at a time. No state is kept here between calls.
 */
#include "data/sheet/SheetCell.h"

#include <charconv>
#include <optional>

#include "data/sheet/SheetNumber.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

constexpr std::string_view CHANNEL = "data";

bool IsUnicodeWhite(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The code point of the UTF-8 sequence `bytes` (its whole length), or none.
std::optional<char32_t> Decode(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 1) return lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt;
  // The shift leaves just the lead byte's payload bits: for three bytes the mask is 0x0F, so E3 80
  // 80 gives 3, then 0xC0, then 0x3000, the ideographic space.
  char32_t c = lead & (0x7F >> bytes.size());
  for (size_t i = 1; i < bytes.size(); ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

// Gives 0 for a byte that cannot lead a sequence: a continuation byte (80 to BF) or F8 and above.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// False when the character starting `text` cannot be white: every white character is
// a byte of 09-0D or 20, or starts with C2, E1, E2 or E3 80, or with C0, E0 or F0 (the
// over-long forms, which decode to their value too). So Japanese text, which starts
// with E3 81-83 or E4-E9, is told apart without decoding.
bool MayBeWhite(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead == ' ' || (lead >= 0x09 && lead <= 0x0D);
  if (lead == 0xE3) return text.size() > 1 && static_cast<unsigned char>(text[1]) == 0x80;
  return lead == 0xC0 || lead == 0xC2 || lead == 0xE0 || lead == 0xE1 || lead == 0xE2 ||
         lead == 0xF0;
}

// Length of the white character starting `text`, 0 when it is not one.
size_t WhiteAtFront(std::string_view text) {
  if (!MayBeWhite(text)) return 0;
  const size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
  // A sequence cut off by the end of the text is not white, and must not reach Decode, which takes
  // the length from the view.
  if (length == 0 || length > text.size()) return 0;
  const auto c = Decode(text.substr(0, length));
  return c && IsUnicodeWhite(*c) ? length : 0;
}

// Length of the white character ending `text`, 0 when it is not one.
size_t WhiteAtBack(std::string_view text) {
  // `text` must not be empty. The loop steps back over at most three continuation bytes, enough to
  // reach the lead of a four-byte character.
  size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 &&
         (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
    --start;
  }
  const std::string_view last = text.substr(start);
  // The character must fill `last` entirely: a space followed by a stray 0x80 matches one byte of
  // two, so nothing is trimmed.
  return WhiteAtFront(last) == last.size() ? last.size() : 0;
}

// Joins the text forms of `values` with `separator`.
template <class T>
std::string Join(std::span<const T> values, char separator) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text.push_back(separator);
    text += SheetCell::Text(values[i]);
  }
  return text;
}

// Calls `piece` for each non-empty stretch between separators: "1,,2" gives "1" and "2", and an
// empty cell gives none.
template <class Piece>
void ForEachPiece(std::string_view cell, char separator, Piece piece) {
  size_t start = 0;
  while (start <= cell.size()) {
    size_t end = start;
    while (end < cell.size() && cell[end] != separator) ++end;
    if (end > start) piece(cell.substr(start, end - start));
    start = end + 1;
  }
}

// Shares ForEachPiece with the list readers, so the count always equals the number of items they
// then write.
size_t CountPieces(std::string_view cell, char separator) {
  size_t count = 0;
  ForEachPiece(cell, separator, [&count](std::string_view) { ++count; });
  return count;
}

}  // namespace

void SheetCell::LogFailure(std::string_view columnId, std::string_view text,
                           std::string_view type) {
  std::string line = "Failed To Convert ";
  line.append(columnId).append(" string: ").append(text).append(" to ").append(type);
  engine::Log::Error(CHANNEL, line);
}

void SheetCell::Read(std::string_view columnId, std::string_view cell, float& out) {
  if (!SheetNumber::ReadFloat(cell, out)) LogFailure(columnId, cell, "float");
}

void SheetCell::Read(std::string_view columnId, std::string_view cell, bool& out) {
  const std::string_view word = Trim(cell);
  // Folds only ASCII capitals, so `expected` must be given in lower case.
  const auto equalsIgnoringCase = [word](std::string_view expected) {
    if (word.size() != expected.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      const char c = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] + 32) : word[i];
      if (c != expected[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) {
    out = true;
  } else if (equalsIgnoringCase("false")) {
    out = false;
  } else {
    LogFailure(columnId, cell, "bool");
  }
}

void SheetCell::Read(std::string_view columnId, std::string_view cell,
                     std::span<const int32_t>& out, SheetStore& store) {
  const std::span<int32_t> items = store.AddItems<int32_t>(CountPieces(cell, ','));
  size_t next = 0;
  // A piece that does not convert still uses up its position: in "1,x,3" the 3 stays the third
  // item.
  ForEachPiece(cell, ',', [&](std::string_view piece) { Read(columnId, piece, items[next++]); });
  out = items;
}

void SheetCell::Read(std::string_view, std::string_view cell,
                     std::span<const std::string_view>& out, SheetStore& store) {
  const std::span<std::string_view> items =
      store.AddItems<std::string_view>(CountPieces(cell, '|'));
  size_t next = 0;
  // Items are views into `cell`, so its text must outlive the list.
  ForEachPiece(cell, '|', [&](std::string_view piece) { items[next++] = Trim(piece); });
  out = items;
}

std::string SheetCell::Text(int32_t value) {
  return std::to_string(value);
}

std::string SheetCell::Text(float value) {
  // The shortest form of a float fits well within 32 characters, so the result's error code is not
  // checked.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string SheetCell::Text(bool value) {
  return value ? "True" : "False";
}

std::string SheetCell::Text(std::span<const int32_t> value) {
  return Join(value, ',');
}

std::string SheetCell::Text(std::span<const std::string_view> value) {
  return Join(value, '|');
}

// Both helpers read a byte of the text unconditionally, hence the empty check before each call; an
// all-white text is used up by the first loop.
std::string_view SheetCell::TrimWhite(std::string_view text) {
  while (!text.empty()) {
    const size_t white = WhiteAtFront(text);
    if (white == 0) break;
    text.remove_prefix(white);
  }
  while (!text.empty()) {
    const size_t white = WhiteAtBack(text);
    if (white == 0) break;
    text.remove_suffix(white);
  }
  return text;
}

}  // namespace tabiji
