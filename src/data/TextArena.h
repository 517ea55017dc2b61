#pragma once

#include <memory_resource>
#include <string>
#include <string_view>

namespace tabiji {

// Texts the game database makes while it builds its records (an unlock's description
// with its value filled in), kept in a few large blocks for the arena's life so that
// records can view them as they view their tables' texts. Nothing kept moves or is
// freed before the arena goes.
class TextArena {
 public:
  TextArena() = default;
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;

  // A kept copy of `text`.
  std::string_view Keep(std::string_view text);
  // A buffer to build a text in before it is kept, reused from one text to the next.
  std::string& Scratch() { return scratch_; }

 private:
  std::pmr::monotonic_buffer_resource blocks_;
  std::string scratch_;
};

}  // namespace tabiji
