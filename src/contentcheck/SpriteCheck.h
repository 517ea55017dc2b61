#pragma once

namespace tabiji {

class ContentReport;
class SpriteMap;
struct ContentSheets;

// The check of the sprite map against the content: every id that a table row
// carries, and every id the code itself passes (categories, unlock kinds,
// rarities, stat icons, skill types, event pictures), has an entry in its list.
// A missing entry is reported once per list and id, with its first user.
class SpriteCheck {
 public:
  static void Run(const ContentSheets& sheets, const SpriteMap& map, ContentReport& report);
};

}  // namespace tabiji
