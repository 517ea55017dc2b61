#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <functional>
#include <memory>

#include "bridge/SceneBridge.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
#include "runtime/MessageCounter.h"
#include "scene/GameScene.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {

// A scene drawn by the QML views in a 390×844 window offscreen, driven through
// real mouse events. A test fixture builds `scene_` and `sprites_`, then calls
// ShowView. Every test also fails on any QML warning.
class ViewTest : public testing::Test {
 protected:
  void ShowView(int warmUpFrames) {
    bridge_ = std::make_unique<SceneBridge>(scene_, sprites_);
    SceneBridge::SetInstance(bridge_.get());
    warningsBefore_ = MessageCounter::Warnings();
    view_ = std::make_unique<QQuickView>();
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->setColor(QColor("#121212"));
    view_->resize(390, 844);
    view_->setSource(QUrl("qrc:/Tabiji/SceneTree.qml"));
    ASSERT_EQ(view_->status(), QQuickView::Ready);
    view_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    Frames(warmUpFrames);
  }

  // The whole game with the shipped sprite map and an in-memory save, shown.
  void ShowGameScene(int warmUpFrames) {
    BuildGame();
    ShowView(warmUpFrames);
  }

  // The same game, not shown yet.
  void BuildGame() {
    GameSceneOptions options;
    options.store = std::make_shared<engine::SqliteSaveStore>(":memory:");
    sprites_ = tabiji::SpriteMap::Load(options.spriteMapPath.string());
    BuildGameScene(scene_, options);
  }

  void TearDown() override {
    view_.reset();
    EXPECT_EQ(MessageCounter::Warnings(), warningsBefore_) << "QML printed warnings";
    bridge_.reset();
    SceneBridge::SetInstance(nullptr);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      scene_.Tick(1.0f / 30.0f);
      bridge_->Sync();
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // The first item under the window's content for which `match` holds.
  QQuickItem* FindItem(const std::function<bool(QQuickItem*)>& match) {
    std::vector<QQuickItem*> stack{view_->contentItem()};
    while (!stack.empty()) {
      QQuickItem* item = stack.back();
      stack.pop_back();
      if (match(item)) return item;
      for (QQuickItem* child : item->childItems()) stack.push_back(child);
    }
    return nullptr;
  }

  // The item that draws the object at `path`.
  QQuickItem* ViewOf(const QString& path) { return ViewOf(bridge_->find(path)); }
  QQuickItem* ViewOf(SceneObject* object) {
    if (object == nullptr) return nullptr;
    return FindItem([object](QQuickItem* item) {
      return item->property("childDelegate").isValid() &&
             item->property("object").value<SceneObject*>() == object;
    });
  }

  // The first item whose objectName is `name`.
  QQuickItem* Named(const char* name) {
    return FindItem([name](QQuickItem* item) { return item->objectName() == name; });
  }

  // Where `item` stands in the window; empty for no item.
  static QRectF Box(const QQuickItem* item) {
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
  }

  QRectF SceneRect(const QString& path) { return Box(ViewOf(path)); }

  QPoint Centre(const QString& path) { return SceneRect(path).center().toPoint(); }

  // Each control at least 44 px each way, clear of the others, and (unless it may
  // lie on a page that scrolls) inside the window.
  void ExpectTargetsApart(const std::vector<QString>& controls, const char* window,
                          bool insideWindow = true) {
    view_->grabWindow();  // a frame drawn: lists lay their entries out
    std::vector<QRectF> boxes;
    for (const QString& path : controls) {
      const QRectF box = SceneRect(path);
      EXPECT_GE(box.height(), 44) << window << " " << path.toStdString();
      EXPECT_GE(box.width(), 44) << window << " " << path.toStdString();
      if (insideWindow) {
        EXPECT_TRUE(QRectF(0, 0, view_->width(), view_->height()).contains(box))
            << window << " " << path.toStdString();
      }
      boxes.push_back(box);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(boxes[i].intersects(boxes[j]))
            << window << ": " << controls[i].toStdString() << " and " << controls[j].toStdString();
      }
    }
  }

  void Tap(const QString& path) {
    ASSERT_NE(ViewOf(path), nullptr) << path.toStdString();
    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, Centre(path));
    QCoreApplication::processEvents();
  }

  engine::Scene scene_;
  tabiji::SpriteMap sprites_;
  std::unique_ptr<SceneBridge> bridge_;
  std::unique_ptr<QQuickView> view_;
  int warningsBefore_ = 0;
};

}  // namespace tabiji::app
