/*
 * Turns JSON from a save into typed values, or throws SaveDecodeError when the type, shape or
 * range is wrong. The scalar readers test the type first, since the JSON library's own getters
 * would raise a different exception, and test the range before narrowing. The list and set readers
 * hand a scalar reader to ToList, which adds the element's index to a fault, so the message leads
 * to the bad element.
 */
#include "save/SaveValue.h"

#include <cmath>
#include <limits>

namespace tabiji {
namespace {

// Reports only the JSON kind of the value, not its contents. Being noreturn, it lets the readers
// go on with the type proven.
[[noreturn]] void Fail(std::string_view what, std::string_view expected,
                       const nlohmann::json& got) {
  throw SaveDecodeError(std::string(what) + ": expected " + std::string(expected) + ", got " +
                        got.type_name());
}

}  // namespace

nlohmann::json SaveValue::FromInt32Set(const std::set<int32_t>& values) {
  json out = json::array();
  for (int32_t v : values) out.push_back(v);  // a std::set walks in ascending order
  return out;
}

int32_t SaveValue::ToInt32(const json& value, std::string_view what) {
  constexpr int64_t LOWEST = std::numeric_limits<int32_t>::min();
  constexpr int64_t HIGHEST = std::numeric_limits<int32_t>::max();
  // Tested first because is_number_integer is true for unsigned numbers too: 2^64-1 fetched as
  // int64 would come out as -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    uint64_t v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(HIGHEST)) {
      throw SaveDecodeError(std::string(what) + ": " + std::to_string(v) + " is out of range");
    }
    return static_cast<int32_t>(v);
  }
  if (!value.is_number_integer()) Fail(what, "an integer", value);
  int64_t v = value.get<int64_t>();
  if (v < LOWEST || v > HIGHEST) {
    throw SaveDecodeError(std::string(what) + ": " + std::to_string(v) + " is out of range");
  }
  return static_cast<int32_t>(v);
}

// Numbers are refused, so 0 or 1 does not stand in for false or true.
bool SaveValue::ToBool(const json& value, std::string_view what) {
  if (!value.is_boolean()) Fail(what, "a boolean", value);
  return value.get<bool>();
}

float SaveValue::ToFloat(const json& value, std::string_view what) {
  if (!value.is_number()) Fail(what, "a number", value);
  double v = value.get<double>();
  // Narrowing a double beyond float range is undefined, so refuse it here.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
    throw SaveDecodeError(std::string(what) + ": " + value.dump() + " is out of range");
  }
  return static_cast<float>(v);
}

std::string SaveValue::ToString(const json& value, std::string_view what) {
  if (!value.is_string()) Fail(what, "a text", value);
  return value.get<std::string>();
}

engine::DateTime SaveValue::ToDateTime(const json& value, std::string_view what) {
  if (!value.is_string()) Fail(what, "a date-time text", value);
  std::optional<engine::DateTime> time =
      engine::DateTime::Parse(value.get_ref<const std::string&>());
  if (!time) throw SaveDecodeError(std::string(what) + ": " + value.dump() + " is not a date-time");
  return *time;
}

// Returns the argument itself, not a copy, so the result must not outlive `value`.
const nlohmann::json& SaveValue::List(const json& value, std::string_view what) {
  if (!value.is_array()) Fail(what, "a list", value);
  return value;
}

// A surplus field is refused like a missing one, so callers can index up to fieldCount - 1 without
// checking.
const nlohmann::json& SaveValue::Record(const json& value, size_t fieldCount,
                                        std::string_view what) {
  if (!value.is_array()) Fail(what, "a list of " + std::to_string(fieldCount) + " fields", value);
  if (value.size() != fieldCount) {
    throw SaveDecodeError(std::string(what) + ": expected " + std::to_string(fieldCount) +
                          " fields, got " + std::to_string(value.size()));
  }
  return value;
}

std::vector<int32_t> SaveValue::ToInt32List(const json& value, std::string_view what) {
  return ToList(value, what, [](const json& v) { return ToInt32(v, "value"); });
}

std::vector<float> SaveValue::ToFloatList(const json& value, std::string_view what) {
  return ToList(value, what, [](const json& v) { return ToFloat(v, "value"); });
}

// Order and repeats in the saved list do not matter: [3, 1, 3] gives {1, 3}.
std::set<int32_t> SaveValue::ToInt32Set(const json& value, std::string_view what) {
  std::vector<int32_t> list = ToInt32List(value, what);
  return std::set<int32_t>(list.begin(), list.end());
}

std::string SaveValue::Element(std::string_view what, size_t index) {
  return std::string(what) + "[" + std::to_string(index) + "]";
}

}  // namespace tabiji
