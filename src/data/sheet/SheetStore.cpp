#include "data/sheet/SheetStore.h"

#include <cstring>

namespace tabiji {

SheetText& SheetStore::AddText() {
  return texts_.emplace_back();
}

std::vector<std::string_view> SheetStore::Keep(std::span<const std::string_view> input) {
  SheetText& copy = AddText();
  size_t length = 0;
  for (const std::string_view cell : input) length += cell.size();
  copy.resize(length);
  std::vector<std::string_view> cells;
  cells.reserve(input.size());
  size_t at = 0;
  for (const std::string_view cell : input) {
    if (!cell.empty()) std::memcpy(copy.data() + at, cell.data(), cell.size());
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
