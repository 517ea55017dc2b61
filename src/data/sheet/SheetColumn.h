#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/sheet/SheetCell.h"

namespace tabiji {

// One column of a sheet: its id (the field's name, e.g. "_uid") and the field of
// `Row` it fills, for reading a row's values back as text by column.
template <class Row>
struct SheetColumn {
  using Field =
      std::variant<int32_t Row::*, float Row::*, bool Row::*, std::string_view Row::*,
                   std::span<const int32_t> Row::*, std::span<const std::string_view> Row::*>;

  std::string_view id;
  Field field;

  std::string Text(const Row& row) const {
    return std::visit([&](auto member) { return SheetCell::Text(row.*member); }, field);
  }
};

}  // namespace tabiji
