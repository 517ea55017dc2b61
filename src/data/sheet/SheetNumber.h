#pragma once

#include <cstdint>
#include <string_view>

namespace tabiji {

// Reads numbers the way the sheets were exported, whatever the device locale: a point
// as decimal separator and commas between digit groups, in the most forgiving style.
// Accepted around the digits: white space, one sign (leading or trailing) or
// parentheses for a negative value, and the generic currency sign ¤ once; inside:
// group commas before the point, a point, and an exponent. An int must come out whole
// (3.0 and 1.5e1 do, 3.5 does not) and within 32 bits; anything else is no number.
// Each read gives false, and leaves `out` as it was, when `text` is no number.
class SheetNumber {
 public:
  static bool ReadInt(std::string_view text, int32_t& out) {
    return ReadPlainInt(text, out) || ReadScannedInt(text, out);
  }
  // Any fraction; a value beyond the float range is no number, a tiny one is 0.
  static bool ReadFloat(std::string_view text, float& out);

 private:
  // Most cells are plain digits with at most a minus sign: read here, in line, and
  // the rest by the scanner.
  static bool ReadPlainInt(std::string_view text, int32_t& out) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 9) return false;
    int32_t value = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    out = negative ? -value : value;
    return true;
  }
  static bool ReadScannedInt(std::string_view text, int32_t& out);
};

}  // namespace tabiji
