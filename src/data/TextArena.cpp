/*
 * Copies text into the arena's blocks, so the returned view doesn't depend on the source.
 */
#include "data/TextArena.h"

#include <cstring>

namespace tabiji {

std::string_view TextArena::Keep(std::string_view text) {
  if (text.empty()) return {};
  // No terminator is stored; readers must use the view's length.
  char* kept = static_cast<char*>(blocks_.allocate(text.size(), 1));
  std::memcpy(kept, text.data(), text.size());
  return {kept, text.size()};
}

}  // namespace tabiji
