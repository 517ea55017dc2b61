/*
 * Folds three strings in order into one 64-bit hash.
 */
#include "engine/save/EntryChecksum.h"

namespace engine {

int64_t EntryChecksum::Of(std::string_view file, std::string_view tag, std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  auto add = [&](std::string_view part) {
    for (unsigned char c : part) {
      hash ^= c;
      hash *= 1099511628211ull;
    }
    // Without it the parts ("ab", "c") and ("a", "bc") would hash alike.
    hash ^= 0xff;  // a separator no UTF-8 text holds
    hash *= 1099511628211ull;
  };
  add(file);
  add(tag);
  add(text);
  return static_cast<int64_t>(hash);
}

}  // namespace engine
