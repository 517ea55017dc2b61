/*
 * Turns the sprite map's counts into lists of sprite references and answers lookups from them.
 * LoadSprites has to run first, since until then the lists are empty and Sprite returns a default
 * reference. A kind's enum value is the position of both its name and its list, so the enum and
 * LIST_NAMES must stay in the same order.
 */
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
  // In a list of 3, id 2 gives the third entry, while 3 or -1 gives the first.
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
  for (size_t k = 0; k < LIST_NAMES.size(); ++k) lists_[k] = RefsOf(map, LIST_NAMES[k]);

  // Loading again replaces the templates, so pointers from EventResultSpriteEffect do not survive
  // another LoadSprites.
  eventResults.clear();
  const int32_t effects = CountOf(map, EVENT_RESULTS);
  for (int32_t i = 0; i < effects; ++i) {
    engine::SpriteRef sprite{std::string(EVENT_RESULTS), i};
    // The sprite is captured by value because the stored builder outlives this loop's local.
    eventResults.push_back({"EventResult" + std::to_string(i), [sprite](engine::GameObject& root) {
                              root.AddComponent<engine::RectTransform>();
                              root.AddComponent<engine::Image>().SetSprite(sprite);
                            }});
  }
}

engine::SpriteRef ImageMgr::Sprite(Kind kind, int32_t id) const {
  return At(lists_[static_cast<size_t>(kind)], id);
}

const engine::Template* ImageMgr::EventResultSpriteEffect(int32_t id) const {
  if (id < 0 || id >= static_cast<int32_t>(eventResults.size())) return nullptr;
  return &eventResults[static_cast<std::size_t>(id)];
}

engine::SpriteRef ImageMgr::Resolve(const engine::SpriteRef& ref) const {
  // Event-result sprites are not in LIST_NAMES, so they pass through unchanged.
  for (size_t k = 0; k < LIST_NAMES.size(); ++k) {
    if (LIST_NAMES[k] == ref.list) return At(lists_[k], ref.index);
  }
  return ref;
}

}  // namespace tabiji
