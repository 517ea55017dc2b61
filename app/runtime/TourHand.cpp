/*
 * Acts on the window as a player's input would and records what went wrong. A tap by path has the
 * bridge resolve the scene object, searches the window's item tree for the view that draws it, and
 * sends the window a mouse event at a point inside that view. A missing view or an unwritten
 * screenshot goes into the failure list, and the tour carries on.
 */
#include "runtime/TourHand.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <vector>

#include "bridge/SceneBridge.h"
#include "engine/Scene.h"
#include "runtime/MainLoop.h"

namespace tabiji::app {

TourHand::TourHand(QQuickWindow& window, SceneBridge& bridge, QString screenshotDir, QString label)
    : window_(window), bridge_(bridge), dir_(std::move(screenshotDir)), label_(std::move(label)) {}

QQuickItem* TourHand::ViewOf(SceneObject* object) const {
  if (object == nullptr) return nullptr;
  std::vector<QQuickItem*> stack{window_.contentItem()};
  while (!stack.empty()) {
    QQuickItem* item = stack.back();
    stack.pop_back();
    // Both properties are needed: an item that carries the object but no childDelegate is passed
    // over, and the search goes on into its children.
    if (item->property("childDelegate").isValid() &&
        item->property("object").value<SceneObject*>() == object) {
      return item;
    }
    for (QQuickItem* child : item->childItems()) stack.push_back(child);
  }
  return nullptr;
}

bool TourHand::Shows(SceneObject* object) const {
  const QQuickItem* item = ViewOf(object);
  return item != nullptr && item->isVisible();
}

void TourHand::Mouse(const QString& path, bool down, QPointF where) {
  Mouse(bridge_.find(path), path, down, where);
}

void TourHand::Mouse(SceneObject* object, const QString& what, bool down, QPointF where) {
  QQuickItem* item = ViewOf(object);
  if (item == nullptr || !item->isVisible()) {
    Check(false, "there is a view to tap at " + what);
    return;
  }
  // Where the item is drawn: the rows and grids above it place their children when
  // the window next draws, which a tour running frames back to back can outrun.
  std::vector<QQuickItem*> ancestors;
  for (QQuickItem* above = item; above != nullptr; above = above->parentItem()) {
    ancestors.push_back(above);
  }
  // Outermost first, because polishing a parent can move or size the items below it; a point
  // mapped before this could be stale.
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) (*it)->ensurePolished();
  // `where` is a fraction of the size: the default on a view 80 wide and 40 high gives the local
  // point (40, 20).
  const QPointF at =
      item->mapToScene(QPointF(item->width() * where.x(), item->height() * where.y()));
  // The buttons argument is the state after the event, so left is held on a press and nothing is
  // on a release.
  QMouseEvent event(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, at,
                    window_.mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&window_, &event);
}

void TourHand::Shot(const QString& name) {
  // An empty directory turns screenshots off without counting a failure.
  if (dir_.isEmpty()) return;
  if (MainLoop::SaveScreenshot(window_, dir_, name)) {
    shots_ << name;
  } else {
    Check(false, "the screenshot " + name + " was written");
  }
}

void TourHand::Check(bool ok, const QString& what) {
  if (ok) return;
  failures_ << what;
  std::fprintf(stderr, "tabiji: %s: not so: %s\n", qPrintable(label_), qPrintable(what));
}

bool TourHand::ActiveAt(const QString& path) const {
  engine::GameObject* object = bridge_.GetScene().Find(path.toStdString());
  return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace tabiji::app
