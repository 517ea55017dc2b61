#include "ui/ImageMgr.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"

namespace tabiji {
namespace {

// The entry at `id`, or entry 0 when `id` is outside the list (none for an empty list).
engine::SpriteRef At(const std::vector<engine::SpriteRef>& list, int32_t id) {
  if (list.empty()) return {};
  if (id < 0 || id >= static_cast<int32_t>(list.size())) return list.front();
  return list[static_cast<std::size_t>(id)];
}

int32_t CountOf(const SpriteMap& map, std::string_view name) {
  if (!map.HasList(name)) {
    engine::Log::Error("ui", "Sprite map has no list: " + std::string(name));
  }
  return map.Count(name);
}

std::vector<engine::SpriteRef> RefsOf(const SpriteMap& map, std::string_view name) {
  std::vector<engine::SpriteRef> refs;
  const int32_t count = CountOf(map, name);
  refs.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) refs.push_back({std::string(name), i});
  return refs;
}

}  // namespace

void ImageMgr::LoadSprites(const SpriteMap& map) {
  spriteMap_ = map;
  ingredients = RefsOf(map, INGREDIENTS);
  bgs = RefsOf(map, BGS);
  enemies = RefsOf(map, ENEMIES);
  skills = RefsOf(map, SKILLS);
  skillTypes = RefsOf(map, SKILL_TYPES);
  jobs = RefsOf(map, JOBS);
  invests = RefsOf(map, INVESTS);
  placeBgs = RefsOf(map, PLACE_BGS);
  equips = RefsOf(map, EQUIPS);
  events = RefsOf(map, EVENTS);

  eventResults.clear();
  const int32_t effects = CountOf(map, EVENT_RESULTS);
  for (int32_t i = 0; i < effects; ++i) {
    engine::SpriteRef sprite{std::string(EVENT_RESULTS), i};
    eventResults.push_back({"EventResult" + std::to_string(i), [sprite](engine::GameObject& root) {
                              root.AddComponent<engine::RectTransform>();
                              root.AddComponent<engine::Image>().SetSprite(sprite);
                            }});
  }
}

engine::SpriteRef ImageMgr::Equip(int32_t categoryId) const {
  return At(equips, categoryId);
}
engine::SpriteRef ImageMgr::PlaceBG(int32_t id) const {
  return At(placeBgs, id);
}
engine::SpriteRef ImageMgr::Job(int32_t id) const {
  return At(jobs, id);
}
engine::SpriteRef ImageMgr::Invest(int32_t id) const {
  return At(invests, id);
}
engine::SpriteRef ImageMgr::Ingredient(int32_t id) const {
  return At(ingredients, id);
}
engine::SpriteRef ImageMgr::Enemy(int32_t id) const {
  return At(enemies, id);
}
engine::SpriteRef ImageMgr::BG(int32_t id) const {
  return At(bgs, id);
}
engine::SpriteRef ImageMgr::Skill(int32_t id) const {
  return At(skills, id);
}
engine::SpriteRef ImageMgr::SkillType(int32_t id) const {
  return At(skillTypes, id);
}
engine::SpriteRef ImageMgr::EventSprite(int32_t id) const {
  return At(events, id);
}

const engine::Template* ImageMgr::EventResultSpriteEffect(int32_t id) const {
  if (id < 0 || id >= static_cast<int32_t>(eventResults.size())) return nullptr;
  return &eventResults[static_cast<std::size_t>(id)];
}

engine::SpriteRef ImageMgr::Resolve(const engine::SpriteRef& ref) const {
  const auto* list = ListNamed(ref.list);
  return list != nullptr ? At(*list, ref.index) : ref;
}

const std::vector<engine::SpriteRef>* ImageMgr::ListNamed(std::string_view name) const {
  const std::pair<std::string_view, const std::vector<engine::SpriteRef>*> lists[] = {
      {INGREDIENTS, &ingredients}, {BGS, &bgs},      {ENEMIES, &enemies}, {SKILLS, &skills},
      {SKILL_TYPES, &skillTypes},  {JOBS, &jobs},    {INVESTS, &invests}, {PLACE_BGS, &placeBgs},
      {EQUIPS, &equips},           {EVENTS, &events}};
  for (const auto& [listName, list] : lists) {
    if (listName == name) return list;
  }
  return nullptr;
}

}  // namespace tabiji
