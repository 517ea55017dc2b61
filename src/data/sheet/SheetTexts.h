#pragma once

#include <list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabiji {

// The texts a sheet table's rows view: the file the table was read from, and
// copies of the cells of rows added from elsewhere. A kept text never moves, so
// the views stay valid until Clear; the texts cannot be copied, so neither can a
// table, whose rows would view the original's texts.
class SheetTexts {
 public:
  SheetTexts() = default;
  SheetTexts(const SheetTexts&) = delete;
  SheetTexts& operator=(const SheetTexts&) = delete;

  // A new empty text to read a file into, kept from now on.
  std::string& Add();
  // The cells of `input`, each a view of a kept copy of it.
  std::vector<std::string_view> Keep(std::span<const std::string_view> input);
  void Clear();

 private:
  std::list<std::string> texts_;
};

}  // namespace tabiji
