#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/Template.h"
#include "engine/widgets/SpriteRef.h"
#include "ui/SpriteMap.h"

namespace tabiji {

// The sprite lookup by kind and id: one list per kind of picture, indexed by the
// ids the data tables carry. The scene fills the lists from the sprite map
// (LoadSprites). A lookup past the end of its list draws the list's first entry,
// so a bad id in a table still shows a picture; only the event-result effects
// give nothing for an unknown id, since a missing effect is simply not played.
class ImageMgr : public SingletonComponent<ImageMgr> {
 public:
  // The kinds of picture; each has one list, read from the sprite map's list
  // named in LIST_NAMES at the kind's place.
  enum class Kind { Ingredient, BG, Enemy, Skill, SkillType, Job, Invest, PlaceBG, Equip, Event };

  // The list names of the sprite map that the lists are read from.
  static constexpr std::string_view INGREDIENTS = "ingredients";
  static constexpr std::string_view BGS = "bgs";
  static constexpr std::string_view ENEMIES = "enemies";
  static constexpr std::string_view SKILLS = "skills";
  static constexpr std::string_view SKILL_TYPES = "skillTypes";
  static constexpr std::string_view JOBS = "jobs";
  static constexpr std::string_view INVESTS = "invests";
  static constexpr std::string_view PLACE_BGS = "placeBgs";
  static constexpr std::string_view EQUIPS = "equips";
  static constexpr std::string_view EVENTS = "events";
  static constexpr std::string_view EVENT_RESULTS = "eventResults";
  static constexpr std::array<std::string_view, 10> LIST_NAMES = {
      INGREDIENTS, BGS, ENEMIES, SKILLS, SKILL_TYPES, JOBS, INVESTS, PLACE_BGS, EQUIPS, EVENTS};

  // Effect templates: each builds an object with an Image of its "eventResults" sprite.
  std::vector<engine::Template> eventResults;

  // Replaces every list with the entries of the sprite map's list of the same
  // name; a list the map lacks is logged and left empty. The map is kept for
  // the front end (Sprites()).
  void LoadSprites(const SpriteMap& map);
  const SpriteMap& Sprites() const { return spriteMap_; }

  // The entry of the kind's list at `id`, or its entry 0 for an id outside it.
  engine::SpriteRef Sprite(Kind kind, int32_t id) const;

  // The lookups by the names the game calls them.
  engine::SpriteRef Equip(int32_t categoryId) const { return Sprite(Kind::Equip, categoryId); }
  engine::SpriteRef PlaceBG(int32_t id) const { return Sprite(Kind::PlaceBG, id); }
  engine::SpriteRef Job(int32_t id) const { return Sprite(Kind::Job, id); }
  engine::SpriteRef Invest(int32_t id) const { return Sprite(Kind::Invest, id); }
  engine::SpriteRef Ingredient(int32_t id) const { return Sprite(Kind::Ingredient, id); }
  engine::SpriteRef Enemy(int32_t id) const { return Sprite(Kind::Enemy, id); }
  // An item frame by rarity; 0 is the neutral frame.
  engine::SpriteRef BG(int32_t id) const { return Sprite(Kind::BG, id); }
  engine::SpriteRef Skill(int32_t id) const { return Sprite(Kind::Skill, id); }
  engine::SpriteRef SkillType(int32_t id) const { return Sprite(Kind::SkillType, id); }
  engine::SpriteRef EventSprite(int32_t id) const { return Sprite(Kind::Event, id); }
  // nullptr for an id outside the list.
  const engine::Template* EventResultSpriteEffect(int32_t id) const;

  // A reference made elsewhere (an item's own sprite) under the same entry-0 rule,
  // when it names one of the sprite lists above; any other reference as it is.
  engine::SpriteRef Resolve(const engine::SpriteRef& ref) const;

 private:
  std::array<std::vector<engine::SpriteRef>, LIST_NAMES.size()> lists_;
  SpriteMap spriteMap_;
};

}  // namespace tabiji
