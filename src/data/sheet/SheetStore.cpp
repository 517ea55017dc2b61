/*
 * Joins a row's cells into one kept text and hands out views that hold until Clear.
 */
#include "data/sheet/SheetStore.h"

namespace tabiji {

std::string& SheetStore::AddText() {
  return texts_.emplace_back();
}

std::vector<std::string_view> SheetStore::Keep(std::span<const std::string_view> input) {
  std::string& copy = AddText();
  size_t length = 0;
  for (const std::string_view cell : input) length += cell.size();
  copy.reserve(length);
  for (const std::string_view cell : input) copy.append(cell);
  std::vector<std::string_view> cells;
  cells.reserve(input.size());
  size_t at = 0;
  // Views are cut only after the last append, since growth could move the bytes; "ID_1" and "7"
  // start at 0 and 4.
  for (const std::string_view cell : input) {
    cells.emplace_back(copy.data() + at, cell.size());
    at += cell.size();
  }
  return cells;
}

void SheetStore::Clear() {
  texts_.clear();
  items_.release();
}

}  // namespace tabiji
