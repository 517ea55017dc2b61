#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Names a sprite by the list that holds it and its index there ("enemies", 3),
// the way the game's sprite lists are indexed by the ids in its tables. An empty
// list name means no sprite.
struct SpriteRef {
  std::string list;
  int32_t index = 0;

  bool Empty() const { return list.empty(); }
  friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

}  // namespace engine
