#pragma once

// The sprite map: which emoji and colours draw each sprite of the game. The front
// end draws sprites without image files, so one JSON file (assets/sprites.json)
// names every sprite the core refers to. Its shape:
//
//   {
//     "lists": {
//       "jobs": [
//         {"emoji": "🗡️", "color": "#ffffff", "background": "#3a3a5a", "label": "剣士"},
//         {"emoji": "🪄", "background": "#2a4a6a", "label": "魔法使い"}
//       ],
//       "bgs": [ ... ],
//       ...
//     }
//   }
//
// - "lists" holds named lists; the game reads "ingredients", "bgs", "enemies",
//   "skills", "skillTypes", "jobs", "invests", "placeBgs", "equips", "events" and
//   "eventResults" (ImageMgr). Other lists are kept for the front end's own use.
// - The position of an entry in its list is the id that the data tables carry, so
//   the order matters and no entry may be left out; the sprite id of an entry is
//   "<list>/<index>" ("jobs/3"), the same as the engine's SpriteRef {list, index}.
// - An entry is an object: "emoji" (text drawn on the tile; may be empty for a
//   plain tile), and optionally "color" (the emoji's tint, or the colour of a
//   frame when the emoji is empty), "background" (the tile's colour) as
//   "#rrggbb" or "#rrggbbaa", and "label" (a short caption, also the accessible
//   name). Unknown keys are ignored.
// A missing or unreadable file gives an empty map; a broken list or entry is
// logged, and a broken entry is kept as a blank one so that the entries after it
// keep their ids.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/widgets/SpriteRef.h"

namespace tabiji {

// How one sprite is drawn.
struct SpriteEntry {
  std::string emoji;
  std::optional<engine::Color> color;
  std::optional<engine::Color> background;
  std::string label;
};

// The parsed sprite map: named lists of entries, read once and then read-only.
class SpriteMap {
 public:
  static constexpr std::string_view DEFAULT_FILE = "sprites.json";

  // The shipped file: the assets folder's sprites.json.
  static std::string DefaultPath();
  // Reads and parses a file; a missing or broken file logs and gives an empty map.
  static SpriteMap Load(const std::string& path);
  // `source` names the text in log lines (a path, "test").
  static SpriteMap Parse(std::string_view text, std::string_view source);

  // The list of that name, or nullptr when the map has none.
  const std::vector<SpriteEntry>* List(std::string_view name) const;
  bool HasList(std::string_view name) const { return List(name) != nullptr; }
  // Number of entries in a list; 0 for a list the map does not have.
  int32_t Count(std::string_view name) const;
  // The entry a sprite reference names, or nullptr.
  const SpriteEntry* Find(const engine::SpriteRef& ref) const;
  const std::map<std::string, std::vector<SpriteEntry>, std::less<>>& Lists() const {
    return lists_;
  }

  // "<list>/<index>"; empty for the empty reference.
  static std::string SpriteId(const engine::SpriteRef& ref);

 private:
  std::map<std::string, std::vector<SpriteEntry>, std::less<>> lists_;
};

}  // namespace tabiji
