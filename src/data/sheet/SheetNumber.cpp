#include "data/sheet/SheetNumber.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace tabiji {
namespace {

constexpr std::string_view CURRENCY = "\xC2\xA4";  // ¤ in UTF-8
// Exponents are saturated here: far beyond any float, and no overflow while reading.
constexpr int64_t EXPONENT_LIMIT = 100000;

// A scanned number: value = 0.digits * 10^scale, digits without leading or
// trailing zeros (empty for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  int64_t scale = 0;
};

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::optional<Decimal> Scan() {
    Surroundings(true);
    if (!Digits()) return std::nullopt;
    Exponent();
    Surroundings(false);
    if (parens_ || pos_ != text_.size()) return std::nullopt;
    Normalise();
    return number_;
  }

 private:
  bool AtCurrency() const {
    return !currencySeen_ && text_.substr(pos_, CURRENCY.size()) == CURRENCY;
  }
  bool AtSign() const { return pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'); }
  bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

  void TakeSign() {
    signSeen_ = true;
    number_.negative = text_[pos_] == '-';
    ++pos_;
  }
  void TakeCurrency() {
    currencySeen_ = true;
    pos_ += CURRENCY.size();
  }

  // What may stand before (leading) or after the digits. Before them, white space
  // may not follow a bare sign ("- 5" is no number) but may follow a currency sign.
  void Surroundings(bool leading) {
    while (pos_ < text_.size()) {
      if (IsWhite(text_[pos_]) && (!leading || !signSeen_ || currencySeen_)) {
        ++pos_;
      } else if (!signSeen_ && AtSign()) {
        TakeSign();
      } else if (leading && !signSeen_ && At('(')) {
        signSeen_ = parens_ = true;
        number_.negative = true;
        ++pos_;
      } else if (!leading && parens_ && At(')')) {
        parens_ = false;
        ++pos_;
      } else if (AtCurrency()) {
        TakeCurrency();
      } else {
        break;
      }
    }
  }

  // Group commas count only after a digit and before the point.
  bool Digits() {
    bool anyDigit = false;
    bool point = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsDigit(c)) {
        anyDigit = true;
        number_.digits.push_back(c);
        if (!point) ++intDigits_;
      } else if (c == '.' && !point) {
        point = true;
      } else if (c == ',' && anyDigit && !point) {
      } else {
        break;
      }
      ++pos_;
    }
    return anyDigit;
  }

  // An "e" without digits after it is not taken, so the rest fails as trailing text.
  void Exponent() {
    if (!At('e') && !At('E')) return;
    size_t p = pos_ + 1;
    bool negative = false;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) negative = text_[p++] == '-';
    if (p >= text_.size() || !IsDigit(text_[p])) return;
    int64_t exponent = 0;
    for (; p < text_.size() && IsDigit(text_[p]); ++p) {
      exponent = std::min(exponent * 10 + (text_[p] - '0'), EXPONENT_LIMIT);
    }
    exponent_ = negative ? -exponent : exponent;
    pos_ = p;
  }

  void Normalise() {
    std::string& d = number_.digits;
    const size_t leading = d.find_first_not_of('0');
    if (leading == std::string::npos) {
      d.clear();
      number_.scale = 0;
      return;
    }
    d.erase(0, leading);
    d.erase(d.find_last_not_of('0') + 1);
    number_.scale = static_cast<int64_t>(intDigits_) - static_cast<int64_t>(leading) + exponent_;
  }

  std::string_view text_;
  size_t pos_ = 0;
  bool signSeen_ = false;
  bool parens_ = false;
  bool currencySeen_ = false;
  size_t intDigits_ = 0;
  int64_t exponent_ = 0;
  Decimal number_;
};

// Short plain decimals ("-12", "2.5") are read as they stand: a correctly rounded
// conversion of the same decimal, so the same float as the scanner's path gives.
bool ReadPlainFloat(std::string_view text, float& out) {
  constexpr size_t LONGEST = 18;
  if (text.empty() || text.size() > LONGEST) return false;
  size_t digitsBefore = 0;
  size_t digitsAfter = 0;
  bool point = false;
  for (size_t i = text[0] == '-' ? 1 : 0; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++(point ? digitsAfter : digitsBefore);
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (digitsBefore == 0 || (point && digitsAfter == 0)) return false;
  const char* end = text.data() + text.size();
  float value = 0.0f;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return false;
  out = value;
  return true;
}

std::optional<int32_t> ScannedInt(std::string_view text) {
  const std::optional<Decimal> number = Scanner(text).Scan();
  if (!number) return std::nullopt;
  if (number->digits.empty()) return 0;
  const int64_t length = static_cast<int64_t>(number->digits.size());
  // Whole numbers only, and at most ten digits before the range check.
  if (number->scale < length || number->scale > 10) return std::nullopt;
  int64_t value = 0;
  for (int64_t i = 0; i < number->scale; ++i) {
    value = value * 10 + (i < length ? number->digits[static_cast<size_t>(i)] - '0' : 0);
  }
  if (number->negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

std::optional<float> ScannedFloat(std::string_view text) {
  const std::optional<Decimal> number = Scanner(text).Scan();
  if (!number) return std::nullopt;
  float value = 0.0f;
  if (!number->digits.empty()) {
    // More digits than this cannot change a float's rounding in practice.
    const std::string canonical =
        "0." + number->digits.substr(0, 120) + "e" + std::to_string(number->scale);
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error == std::errc::result_out_of_range) {
      if (number->scale > 0) return std::nullopt;
      value = 0.0f;
    } else if (error != std::errc()) {
      return std::nullopt;
    }
  }
  return number->negative ? -value : value;
}

}  // namespace

bool SheetNumber::ReadScannedInt(std::string_view text, int32_t& out) {
  const std::optional<int32_t> value = ScannedInt(text);
  if (value) out = *value;
  return value.has_value();
}

bool SheetNumber::ReadFloat(std::string_view text, float& out) {
  if (ReadPlainFloat(text, out)) return true;
  const std::optional<float> value = ScannedFloat(text);
  if (value) out = *value;
  return value.has_value();
}

}  // namespace tabiji
