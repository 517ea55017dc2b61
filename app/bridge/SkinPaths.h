#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace tabiji::app {

class SceneObject;

// The skin table's path patterns, matched against scene objects' paths: names
// joined by "/", where "*" stands for any one name and "**" for any run of names
// (none included). The first pattern that matches wins. Matched here rather than
// in script: every object a screen first shows asks, and the script's regular
// expressions and strings were a good share of the first frame.
class SkinPaths : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QStringList patterns READ Patterns WRITE SetPatterns NOTIFY patternsChanged FINAL)

 public:
  explicit SkinPaths(QObject* parent = nullptr);

  QStringList Patterns() const { return patterns_; }
  void SetPatterns(const QStringList& patterns);

  // The place in `patterns` of the first one `object`'s path matches; -1 for
  // none, or for an object that is gone.
  Q_INVOKABLE int indexFor(tabiji::app::SceneObject* object) const;
  // Whether `object` is a top-level object of the scene (its path one name).
  Q_INVOKABLE bool isTopLevel(tabiji::app::SceneObject* object) const;

  // A path or pattern split at "/" (viewing `path`).
  static std::vector<std::string_view> Split(std::string_view path);
  // Whether the path `names` matches the pattern `pattern`, both split.
  static bool Matches(const std::vector<std::string_view>& pattern,
                      const std::vector<std::string_view>& names);

 signals:
  void patternsChanged();

 private:
  QStringList patterns_;
  std::vector<std::string> texts_;
  // Each of texts_, split.
  std::vector<std::vector<std::string_view>> split_;
};

}  // namespace tabiji::app
