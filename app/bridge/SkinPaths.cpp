/*
 * Splits the pattern list into names once, when it is set, so that a lookup splits only the
 * object's path and tries the patterns in list order. The split names are views into texts_, so
 * SetPatterns fills that vector completely before it takes them.
 */
#include "bridge/SkinPaths.h"

#include "bridge/SceneObject.h"
#include "engine/GameObject.h"

namespace tabiji::app {
namespace {

constexpr std::string_view ONE = "*";
constexpr std::string_view ANY_RUN = "**";

bool MatchesFrom(const std::vector<std::string_view>& pattern, size_t p,
                 const std::vector<std::string_view>& names, size_t n) {
  for (; p < pattern.size(); ++p, ++n) {
    if (pattern[p] == ANY_RUN) {
      // The run takes none, one, two... of the names left.
      for (size_t rest = n; rest <= names.size(); ++rest) {
        if (MatchesFrom(pattern, p + 1, names, rest)) return true;
      }
      return false;
    }
    // The length test comes first, so names[n] is not read past the end.
    if (n == names.size() || (pattern[p] != ONE && pattern[p] != names[n])) return false;
  }
  // Names left over mean no match: pattern A does not fit A/B.
  return n == names.size();
}

}  // namespace

SkinPaths::SkinPaths(QObject* parent) : QObject(parent) {}

std::vector<std::string_view> SkinPaths::Split(std::string_view path) {
  std::vector<std::string_view> names;
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    // With no slash left the count is huge and substr cuts it to the end, so an empty path still
    // gives one empty name.
    names.push_back(path.substr(start, slash - start));
    if (slash == std::string_view::npos) return names;
    start = slash + 1;
  }
}

void SkinPaths::SetPatterns(const QStringList& patterns) {
  if (patterns == patterns_) return;
  patterns_ = patterns;
  texts_.clear();
  for (const QString& pattern : patterns) texts_.push_back(pattern.toStdString());
  // Views into texts_, which no longer changes.
  split_.clear();
  for (const std::string& text : texts_) split_.push_back(Split(text));
  emit patternsChanged();
}

int SkinPaths::indexFor(SceneObject* object) const {
  const engine::GameObject* game = object ? object->Object() : nullptr;
  if (game == nullptr) return -1;
  const std::string path = game->Path();
  const std::vector<std::string_view> names = Split(path);
  for (size_t i = 0; i < split_.size(); ++i) {
    // Most patterns end in a name of their own: a quick no for other objects.
    const std::string_view last = split_[i].back();
    // back() has a name to return because Split gives at least one.
    if (last != ONE && last != ANY_RUN && last != names.back()) continue;
    if (Matches(split_[i], names)) return static_cast<int>(i);
  }
  return -1;
}

bool SkinPaths::isTopLevel(SceneObject* object) const {
  const engine::GameObject* game = object ? object->Object() : nullptr;
  return game != nullptr && game->Parent() == nullptr;
}

bool SkinPaths::Matches(const std::vector<std::string_view>& pattern,
                        const std::vector<std::string_view>& names) {
  return MatchesFrom(pattern, 0, names, 0);
}

}  // namespace tabiji::app
