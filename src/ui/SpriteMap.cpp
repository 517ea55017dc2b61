/*
 * Reads a JSON file of named sprite lists and answers lookups by list name and index. Load reads
 * the text and gives it to Parse, which builds the map through ReadEntry and its helpers. Damage
 * costs as little as possible: an unreadable file or root gives an empty map, a bad list is left
 * out, and a bad entry or field is left blank. Each case is logged with the source's name.
 */
#include "ui/SpriteMap.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/Log.h"

namespace tabiji {
namespace {

constexpr std::string_view CHANNEL = "ui";

void Warn(std::string_view source, const std::string& what) {
  engine::Log::Warning(CHANNEL, "Sprite map " + std::string(source) + ": " + what);
}

// An optional colour key; a present but unreadable value is logged and left unset.
std::optional<engine::Color> ReadColor(const nlohmann::json& entry, const char* key,
                                       std::string_view source, const std::string& id) {
  auto it = entry.find(key);
  // A null value counts as absent and is not logged.
  if (it == entry.end() || it->is_null()) return std::nullopt;
  if (it->is_string()) {
    if (auto color = engine::Color::FromHex(it->get<std::string>())) return color;
  }
  Warn(source, id + ": bad " + key + " " + it->dump());
  return std::nullopt;
}

// A missing key is logged only when `required`, but a value of the wrong type is logged either
// way. Both give an empty string.
std::string ReadText(const nlohmann::json& entry, const char* key, std::string_view source,
                     const std::string& id, bool required) {
  auto it = entry.find(key);
  if (it == entry.end()) {
    if (required) Warn(source, id + ": no " + key);
    return {};
  }
  if (!it->is_string()) {
    Warn(source, id + ": " + key + " is not text");
    return {};
  }
  return it->get<std::string>();
}

SpriteEntry ReadEntry(const nlohmann::json& value, std::string_view source, const std::string& id) {
  SpriteEntry entry;
  // The blank entry still takes its place in the list. Dropping it would shift each later sprite
  // down by one index.
  if (!value.is_object()) {
    Warn(source, id + " is not an object; drawn blank");
    return entry;
  }
  entry.emoji = ReadText(value, "emoji", source, id, true);
  entry.label = ReadText(value, "label", source, id, false);
  entry.color = ReadColor(value, "color", source, id);
  entry.background = ReadColor(value, "background", source, id);
  return entry;
}

}  // namespace

std::string SpriteMap::DefaultPath() {
  return std::string(TABIJI_ASSETS_DIR) + "/" + std::string(DEFAULT_FILE);
}

SpriteMap SpriteMap::Load(const std::string& path) {
  // Binary mode keeps the bytes as they are in the file, with no line-end translation.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::Log::Error(CHANNEL, "Sprite map not found: " + path);
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path);
}

SpriteMap SpriteMap::Parse(std::string_view text, std::string_view source) {
  SpriteMap map;
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    engine::Log::Error(CHANNEL, "Sprite map " + std::string(source) +
                                    " is not valid JSON: " + std::string(e.what()));
    return map;
  }
  auto lists = root.is_object() ? root.find("lists") : root.end();
  // The order of the tests matters: `lists` may be looked into only once it is known not to be the
  // end iterator.
  if (!root.is_object() || lists == root.end() || !lists->is_object()) {
    engine::Log::Error(CHANNEL, "Sprite map " + std::string(source) + " has no \"lists\" object");
    return map;
  }
  for (const auto& [name, list] : lists->items()) {
    if (!list.is_array()) {
      Warn(source, "list \"" + name + "\" is not an array; left out");
      continue;
    }
    // The list is created before its entries are read, so an empty array still gives a list, of
    // size 0, where List would return null for an unknown name.
    std::vector<SpriteEntry>& entries = map.lists_[name];
    entries.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      entries.push_back(ReadEntry(list[i], source, name + "/" + std::to_string(i)));
    }
  }
  return map;
}

// The result points into this map, so it must not be used after the map is gone.
const std::vector<SpriteEntry>* SpriteMap::List(std::string_view name) const {
  auto it = lists_.find(name);
  return it != lists_.end() ? &it->second : nullptr;
}

int32_t SpriteMap::Count(std::string_view name) const {
  const auto* list = List(name);
  return list != nullptr ? static_cast<int32_t>(list->size()) : 0;
}

// Null means there is no such sprite: in a list of three, indexes 0 to 2 are found, while -1 and 3
// are not.
const SpriteEntry* SpriteMap::Find(const engine::SpriteRef& ref) const {
  const auto* list = List(ref.list);
  if (list == nullptr || ref.index < 0 || ref.index >= static_cast<int32_t>(list->size())) {
    return nullptr;
  }
  return &(*list)[static_cast<std::size_t>(ref.index)];
}

// Builds the same list/index form that Parse uses in its warnings, such as items/4, so an id can
// be matched with the log. An empty reference gives an empty id.
std::string SpriteMap::SpriteId(const engine::SpriteRef& ref) {
  if (ref.Empty()) return {};
  return ref.list + "/" + std::to_string(ref.index);
}

}  // namespace tabiji
