/*
 * Runs the demo scene in a real window and checks what the generic view makes of it: where items
 * are placed, how taps and drags reach the game, and when items are made, hidden and deleted. A
 * test changes the scene or sends mouse input, lets Frames() carry the change to the view, and
 * then compares item rectangles or looks for the item of a path. Game state is read from the
 * engine's widgets, so both ends of the path are covered.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <functional>
#include <memory>

#include "DemoScene.h"
#include "ViewTest.h"
#include "bridge/SceneBridge.h"
#include "engine/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "runtime/MainLoop.h"
#include "runtime/MessageCounter.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {
namespace {

// The demo scene in the generic view.
class SceneViewTest : public ViewTest {
 protected:
  // The sprites and the scene are filled before the view is shown, so it starts with complete
  // content.
  void SetUp() override {
    sprites_ = tabiji::SpriteMap::Parse(
        R"({"lists": {"jobs": [{"emoji": "🗡️", "background": "#3a3a5a"}, {"emoji": "🪄"}],
                       "enemies": [{"emoji": "🐺", "background": "#2a3a2a"}],
                       "placeBgs": [{"emoji": "🌲", "background": "#1e3a1e"}],
                       "events": [{"emoji": "📦"}]}})",
        "test");
    BuildDemoScene(scene_);
    ShowView(1);
  }

  // Reads the engine's label and not the drawn item, so a changed text is seen without waiting for
  // a frame. The path must name an object with a label.
  std::string Text(const char* path) {
    return scene_.Find(path)->GetComponent<engine::Label>()->Text();
  }
};

TEST_F(SceneViewTest, PlacesObjectsByTheirRects) {
  EXPECT_EQ(SceneRect("Demo/banner"), QRectF(0, 0, 390, 50)) << "stretched along the top";
  EXPECT_EQ(SceneRect("Demo/status"), QRectF(0, 50, 390, 36));
  EXPECT_EQ(SceneRect("Demo/menu"), QRectF(0, 844 - 64, 390, 64)) << "pinned to the bottom";
  // The banner's 50 px and the status line's 36 put the top at 86; with the menu's 64 at the
  // bottom, 694 of the 844 px are left.
  EXPECT_EQ(SceneRect("Demo/panel"), QRectF(0, 86, 390, 844 - 86 - 64)) << "stretched both ways";

  // The menu's tabs in a row, in sibling order.
  for (int i = 0; i < 5; ++i) {
    std::string path = "Demo/menu/tab" + std::to_string(i);
    // Five tabs of 78 px fill the width of 390 exactly.
    EXPECT_EQ(SceneRect(path.c_str()), QRectF(i * 78, 844 - 64, 78, 64)) << path;
  }
  // The list's rows in a column inside its padding, spaced by 8 px.
  QRectF title = SceneRect("Demo/panel/list/title");
  QRectF count = SceneRect("Demo/panel/list/tapCount");
  EXPECT_EQ(title.topLeft(), QPointF(12, 86 + 12));
  EXPECT_EQ(count.top(), title.bottom() + 8);
  // The tiles in a grid of 56 px cells.
  EXPECT_EQ(SceneRect("Demo/panel/list/tiles/tile1").left() -
                SceneRect("Demo/panel/list/tiles/tile0").left(),
            56 + 8);
}

TEST_F(SceneViewTest, ScaleGrowsAnObjectAboutItsPivot) {
  const QRectF before = SceneRect("Demo/panel/list/tapButton");
  auto* rect = scene_.Find("Demo/panel/list/tapButton")->GetComponent<engine::RectTransform>();
  rect->SetLocalScale({1.5f, 2.0f, 1.0f});  // as a press animation does
  Frames(1);
  const QRectF after = SceneRect("Demo/panel/list/tapButton");
  EXPECT_EQ(after.size(), QSizeF(before.width() * 1.5, before.height() * 2.0));
  // Growth about a corner would move the centre, so an unchanged centre shows that the pivot is
  // used.
  EXPECT_EQ(after.center(), before.center()) << "about the centre, its pivot";

  rect->SetLocalScale({1.0f, 1.0f, 1.0f});
  Frames(1);
  // Back to the exact first rectangle: scales replace one another and do not add up.
  EXPECT_EQ(SceneRect("Demo/panel/list/tapButton"), before);
}

TEST_F(SceneViewTest, TappingAButtonRunsTheGameAndToastsComeAndGo) {
  Tap("Demo/panel/list/tapButton");
  EXPECT_EQ(Text("Demo/panel/list/tapCount"), "タップ回数: 1");
  // The tap has changed the game already; the toast's item is made only when a frame syncs the
  // view.
  Frames(1);
  QPointer<QQuickItem> toast = ViewOf("Demo/toasts/toast");
  ASSERT_FALSE(toast.isNull()) << "the toast the tap made is drawn";
  EXPECT_EQ(SceneRect("Demo/toasts/toast").top(), 90);

  Frames(70);  // its two seconds are up: it destroys itself
  EXPECT_EQ(scene_.Find("Demo/toasts/toast"), nullptr);
  EXPECT_TRUE(toast.isNull()) << "and its view goes with it";
  // Makes missing parent folders too, and succeeds when the folder is already there.
  QDir().mkpath(TABIJI_APP_SCREENSHOT_DIR);
  MainLoop::SaveScreenshot(*view_, TABIJI_APP_SCREENSHOT_DIR, "demo");
}

TEST_F(SceneViewTest, TabsOfAGroupSwitchByTap) {
  auto isOn = [&](const char* path) {
    return scene_.Find(path)->GetComponent<engine::Toggle>()->IsOn();
  };
  Tap("Demo/menu/tab3");
  EXPECT_TRUE(isOn("Demo/menu/tab3"));
  EXPECT_FALSE(isOn("Demo/menu/tab0"));
  Tap("Demo/menu/tab3");
  EXPECT_TRUE(isOn("Demo/menu/tab3")) << "the group keeps its one tab on";

  // Unlike the tabs, this toggle can be turned off by a tap.
  Tap("Demo/panel/list/sound");
  EXPECT_EQ(Text("Demo/panel/list/sound"), "サウンド: オフ");
}

TEST_F(SceneViewTest, DraggingTheSliderReportsValuesAndTheRelease) {
  auto* slider = scene_.Find("Demo/panel/list/volume")->GetComponent<engine::Slider>();
  float released = -1;
  slider->onReleased.AddListener([&](float v) { released = v; });
  QRectF r = SceneRect("Demo/panel/list/volume");
  QPoint from(static_cast<int>(r.left() + r.width() * 0.7), static_cast<int>(r.center().y()));
  // Two pixels inside the right edge, still on the slider yet near enough to the end to give the
  // maximum.
  QPoint to(static_cast<int>(r.right() - 2), from.y());
  QTest::mousePress(view_.get(), Qt::LeftButton, {}, from);
  for (int step = 1; step <= 10; ++step) {
    // Moving in steps gives the view a drag rather than a jump; at step 10 the division comes out
    // exactly at the end point.
    QTest::mouseMove(view_.get(), from + (to - from) * step / 10);
  }
  QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, to);
  QCoreApplication::processEvents();
  EXPECT_EQ(slider->Value(), 10.0f);
  EXPECT_EQ(released, 10.0f);
  Frames(1);
  // The bar is full because the value of 10 is the slider's maximum.
  EXPECT_FLOAT_EQ(
      scene_.Find("Demo/panel/list/volumeBar")->GetComponent<engine::Image>()->FillAmount(), 1.0f);
}

TEST_F(SceneViewTest, ScrollPositionSetByTheGameMovesTheList) {
  const QRectF panel = SceneRect("Demo/panel");
  auto* scroll = scene_.Find("Demo/panel")->GetComponent<engine::ScrollView>();
  // The second number is the vertical position, from 0 at the bottom to 1 at the top.
  scroll->SetNormalizedPosition({0, 0});
  Frames(1);
  // 0 is the bottom: the last row shows just above the panel's bottom padding.
  EXPECT_NEAR(SceneRect("Demo/panel/list/line11").bottom(), panel.bottom() - 12, 0.5);

  scroll->SetNormalizedPosition({0, 1});
  Frames(1);
  EXPECT_EQ(SceneRect("Demo/panel/list/title").top(), panel.top() + 12);
}

TEST_F(SceneViewTest, ALongListMakesOnlyTheRowsInSight) {
  engine::GameObject& list = *scene_.Find("Demo/panel/list");
  // Each row takes 28 px and 8 px of spacing, so 300 rows add 10,800 px to a list seen through a
  // panel 694 px high.
  for (int i = 0; i < 300; ++i) {
    engine::GameObject& row = list.CreateChild("extra" + std::to_string(i));
    row.AddComponent<engine::RectTransform>().SetSize({300.0f, 28.0f});
    row.AddComponent<engine::Label>().SetText("行 " + std::to_string(i));
  }
  Frames(1);
  // The list still shows its top, so the last row has an object but no item yet.
  EXPECT_EQ(ViewOf("Demo/panel/list/extra299"), nullptr);

  scene_.Find("Demo/panel")->GetComponent<engine::ScrollView>()->SetNormalizedPosition({0, 0});
  Frames(1);
  const QRectF panel = SceneRect("Demo/panel");
  EXPECT_TRUE(panel.contains(SceneRect("Demo/panel/list/extra299")));
  EXPECT_FALSE(panel.intersects(SceneRect("Demo/panel/list/title"))) << "the top went out of sight";
}

// Rows whose objects were never shown are empty rows; a row's view is made when
// its object first shows and kept when it hides again.
TEST_F(SceneViewTest, AListRowGetsItsViewWhenItsObjectFirstShows) {
  engine::GameObject& list = *scene_.Find("Demo/panel/list");
  engine::GameObject& row = list.CreateChild("later");
  row.AddComponent<engine::RectTransform>().SetSize({300.0f, 28.0f});
  row.AddComponent<engine::Label>().SetText("あとで");
  // Hidden before the first frame, so the view has not shown this object at any time.
  row.SetActive(false);
  scene_.Find("Demo/panel")->GetComponent<engine::ScrollView>()->SetNormalizedPosition({0, 0});
  Frames(2);  // the end of the list in sight
  EXPECT_EQ(ViewOf("Demo/panel/list/later"), nullptr);

  row.SetActive(true);
  Frames(1);
  // Held in a QPointer so that hiding the row below can be told from deleting its item.
  QPointer<QQuickItem> view = ViewOf("Demo/panel/list/later");
  ASSERT_FALSE(view.isNull());
  EXPECT_TRUE(view->isVisible());
  EXPECT_NEAR(SceneRect("Demo/panel/list/later").height(), 28.0, 0.5);

  row.SetActive(false);
  Frames(1);
  ASSERT_FALSE(view.isNull()) << "kept while hidden";
  EXPECT_FALSE(view->isVisible());
}

TEST_F(SceneViewTest, AListWithMoreRowsThanFitGetsAScrollBar) {
  Frames(1);
  // Looked up by class name because the scroll bar's C++ type is not in Qt's public headers.
  EXPECT_NE(FindItem([](QQuickItem* item) { return item->inherits("QQuickScrollBar"); }), nullptr);
}

TEST_F(SceneViewTest, HiddenAndDestroyedObjectsLeaveTheView) {
  scene_.Find("Demo/banner")->SetActive(false);
  Frames(1);
  QQuickItem* banner = ViewOf("Demo/banner");
  ASSERT_NE(banner, nullptr);
  // Hiding keeps the item and only makes it invisible, while destroying the object, as below,
  // deletes it.
  EXPECT_FALSE(banner->isVisible());

  QPointer<QQuickItem> panel = ViewOf("Demo/panel");
  // A row inside the panel, to check that destroying a parent also removes the items of what it
  // holds.
  QPointer<QQuickItem> row = ViewOf("Demo/panel/list/title");
  ASSERT_FALSE(panel.isNull());
  scene_.Destroy(*scene_.Find("Demo/panel"));
  Frames(2);
  EXPECT_TRUE(panel.isNull());
  EXPECT_TRUE(row.isNull());
}

// A list view applies the rows its model dropped only at its next layout, while
// the bridge deletes a destroyed object soon after: a row left behind would read
// a deleted object (ViewTest fails on the TypeErrors that follow).
TEST_F(SceneViewTest, TheRowsOfAListGoWithTheObjectsTheGameDestroys) {
  QPointer<QQuickItem> title = ViewOf("Demo/panel/list/title");
  QPointer<QQuickItem> taps = ViewOf("Demo/panel/list/tapCount");
  ASSERT_FALSE(taps.isNull()) << "the row is in sight";
  scene_.Destroy(*scene_.Find("Demo/panel/list/tapCount"));
  Frames(1);
  EXPECT_TRUE(taps.isNull());
  EXPECT_FALSE(title.isNull()) << "the rows that stay keep their views";

  // Every row destroyed and as many made anew in one frame, as a sorted list is.
  engine::GameObject& list = *scene_.Find("Demo/panel/list");
  // As many rows come as go, so the number of rows alone does not show the view that anything
  // changed.
  const int count = list.ChildCount();
  for (const auto& row : list.Children()) scene_.Destroy(*row);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& row = list.CreateChild("new" + std::to_string(i));
    row.AddComponent<engine::RectTransform>().SetSize({300.0f, 28.0f});
    row.AddComponent<engine::Label>().SetText("行 " + std::to_string(i));
  }
  Frames(1);
  // The first row was kept by the earlier frame; now its own object is destroyed and its item has
  // to go too.
  EXPECT_TRUE(title.isNull());
  view_->grabWindow();  // a frame drawn: the new rows in sight are made
  EXPECT_NE(ViewOf("Demo/panel/list/new0"), nullptr);
}

TEST_F(SceneViewTest, ScalesACanvasToFitTheWindow) {
  engine::GameObject& canvas = scene_.CreateObject("Screen");
  // This is the size the canvas is designed for, against which the window's size is measured
  // below.
  canvas.AddComponent<engine::RectTransform>().SetSize({390.0f, 844.0f});
  engine::GameObject& bar = canvas.CreateChild("bar");
  auto& rect = bar.AddComponent<engine::RectTransform>();
  // The anchors span the full width at the top edge, so a width of 0 means exactly as wide as the
  // canvas, and the pivot at the top lets the 50 px hang down from there.
  rect.SetAnchorMin({0.0f, 1.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSize({0.0f, 50.0f});
  Frames(1);

  struct Case {
    QSize window;
    QRectF bar;
  };
  // The scale is the smaller of the two ratios of window to canvas. 780 by 1688 gives 2 both ways,
  // so the bar is 100 high. 1170 by 844 gives 3 and 1, so the scale stays 1 and the canvas widens
  // to 1170.
  const Case cases[] = {
      {{390, 844}, {0, 0, 390, 50}},
      {{780, 1688}, {0, 0, 780, 100}},  // twice the size: everything twice as big
      {{390, 1000}, {0, 0, 390, 50}},   // taller: the canvas grows, the scale stays
      {{1170, 844}, {0, 0, 1170, 50}},  // wider: likewise across
  };
  for (const Case& c : cases) {
    view_->resize(c.window);
    // The new window size takes effect in the layout with the next frame, so the bar is measured
    // after it.
    Frames(1);
    EXPECT_EQ(SceneRect("Screen/bar"), c.bar) << c.window.width() << "x" << c.window.height();
  }
}

}  // namespace
}  // namespace tabiji::app
