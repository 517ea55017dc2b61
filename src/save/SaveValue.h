#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "save/SaveDecodeError.h"

namespace tabiji {

// How typed values are laid out in the save: a record is a JSON array of its
// fields in codec order, a list an array, a set an array in ascending order, a
// map an array of [key, value] pairs in the map's own order, a date-time the
// round-trip text of DateTime::ToString, numbers as JSON numbers. The readers
// accept only that shape and throw SaveDecodeError otherwise, naming `what`;
// an int32 is range-checked, so a damaged number never wraps.
class SaveValue {
 public:
  using json = nlohmann::json;

  static json FromDateTime(engine::DateTime time) { return time.ToString(); }
  static json FromInt32Set(const std::set<int32_t>& values);
  // `encodeKey` and `encodeValue` turn one pair's halves into JSON.
  template <class Pairs, class EncodeKey, class EncodeValue>
  static json FromPairs(const Pairs& pairs, EncodeKey encodeKey, EncodeValue encodeValue);

  static int32_t ToInt32(const json& value, std::string_view what);
  static bool ToBool(const json& value, std::string_view what);
  // Any JSON number within float range.
  static float ToFloat(const json& value, std::string_view what);
  static std::string ToString(const json& value, std::string_view what);
  static engine::DateTime ToDateTime(const json& value, std::string_view what);

  // The value as a list (a JSON array), of any length.
  static const json& List(const json& value, std::string_view what);
  // The value as a record or fixed list: an array of exactly `fieldCount` elements.
  static const json& Record(const json& value, size_t fieldCount, std::string_view what);

  // Each element decoded by `decode(element)`; a fault names the element's index.
  template <class Decode>
  static auto ToList(const json& value, std::string_view what, Decode decode)
      -> std::vector<decltype(decode(value))>;
  static std::vector<int32_t> ToInt32List(const json& value, std::string_view what);
  static std::vector<float> ToFloatList(const json& value, std::string_view what);
  static std::set<int32_t> ToInt32Set(const json& value, std::string_view what);
  // The [key, value] pairs in saved order; `decodeKey(json)`, `decodeValue(json)`.
  template <class DecodeKey, class DecodeValue>
  static auto ToPairs(const json& value, std::string_view what, DecodeKey decodeKey,
                      DecodeValue decodeValue)
      -> std::vector<std::pair<decltype(decodeKey(value)), decltype(decodeValue(value))>>;

  // "<what>[<index>]", for naming one element of a list in a fault.
  static std::string Element(std::string_view what, size_t index);
};

template <class Pairs, class EncodeKey, class EncodeValue>
nlohmann::json SaveValue::FromPairs(const Pairs& pairs, EncodeKey encodeKey,
                                    EncodeValue encodeValue) {
  json out = json::array();
  for (const auto& [key, value] : pairs) {
    out.push_back(json::array({encodeKey(key), encodeValue(value)}));
  }
  return out;
}

template <class Decode>
auto SaveValue::ToList(const json& value, std::string_view what, Decode decode)
    -> std::vector<decltype(decode(value))> {
  const json& list = List(value, what);
  std::vector<decltype(decode(value))> out;
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      out.push_back(decode(list[i]));
    } catch (const SaveDecodeError& e) {
      throw e.Within(Element(what, i));
    }
  }
  return out;
}

template <class DecodeKey, class DecodeValue>
auto SaveValue::ToPairs(const json& value, std::string_view what, DecodeKey decodeKey,
                        DecodeValue decodeValue)
    -> std::vector<std::pair<decltype(decodeKey(value)), decltype(decodeValue(value))>> {
  return ToList(value, what, [&](const json& element) {
    const json& pair = Record(element, 2, "pair");
    auto key = decodeKey(pair[0]);
    return std::make_pair(std::move(key), decodeValue(pair[1]));
  });
}

}  // namespace tabiji
