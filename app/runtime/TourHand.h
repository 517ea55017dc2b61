#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace tabiji::app {

class SceneBridge;
class SceneObject;

// What a scripted tour does with the window, as a player's hand would: finds the
// view that draws a scene object, presses and lets go on it with real mouse
// events, takes screenshots, and keeps the list of checks that did not hold.
class TourHand {
 public:
  TourHand(QQuickWindow& window, SceneBridge& bridge, QString screenshotDir, QString label);

  // The view that draws `object`, or null.
  QQuickItem* ViewOf(SceneObject* object) const;
  // Whether `object` is drawn on screen now (its view is made lazily, a frame
  // or more after the object).
  bool Shows(SceneObject* object) const;
  // A press (`down`) or its release on the view of the object at `path`, at
  // `where` of its size (the middle by default).
  void Mouse(const QString& path, bool down, QPointF where = {0.5, 0.5});
  void Mouse(SceneObject* object, const QString& what, bool down, QPointF where = {0.5, 0.5});
  void Shot(const QString& name);
  void Check(bool ok, const QString& what);
  // Whether the scene object at `path` is active in the hierarchy.
  bool ActiveAt(const QString& path) const;

  QQuickWindow& Window() const { return window_; }
  SceneBridge& Bridge() const { return bridge_; }
  const QStringList& Failures() const { return failures_; }
  const QStringList& Screenshots() const { return shots_; }

 private:
  QQuickWindow& window_;
  SceneBridge& bridge_;
  QString dir_;
  QString label_;
  QStringList failures_;
  QStringList shots_;
};

}  // namespace tabiji::app
