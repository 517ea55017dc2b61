#pragma once

#include <list>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tabiji {

// The memory a sheet table's rows view: the text of the file the table was read
// from, copies of the cells of rows added from elsewhere, and the items of the rows'
// list cells. Nothing kept moves, so the views stay valid until Clear; a store
// cannot be copied, so neither can a table, whose rows would view the original's.
class SheetStore {
 public:
  SheetStore() = default;
  SheetStore(const SheetStore&) = delete;
  SheetStore& operator=(const SheetStore&) = delete;

  // A new empty text to read a file into, kept from now on.
  std::string& AddText();
  // The cells of `input`, each a view of a kept copy of it.
  std::vector<std::string_view> Keep(std::span<const std::string_view> input);
  // Room for `count` list items, kept from now on (all of a table's in a few blocks).
  template <class Item>
  std::span<Item> AddItems(size_t count) {
    static_assert(std::is_trivially_destructible_v<Item>, "the store runs no destructor");
    if (count == 0) return {};
    Item* items = static_cast<Item*>(items_.allocate(count * sizeof(Item), alignof(Item)));
    for (size_t i = 0; i < count; ++i) std::construct_at(items + i);
    return {items, count};
  }
  void Clear();

 private:
  std::list<std::string> texts_;
  std::pmr::monotonic_buffer_resource items_;
};

}  // namespace tabiji
