#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>

#include "ViewTest.h"
#include "bridge/SceneBridge.h"
#include "core/GameMgr.h"
#include "engine/AdService.h"
#include "engine/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "runtime/MessageCounter.h"
#include "runtime/ScenePaths.h"
#include "runtime/StartFaces.h"
#include "scene/SceneParts.h"
#include "ui/NortifyMgr.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {
namespace {

// The whole game scene with the shipped sprite map, drawn by the skin (the
// canvas at its own size).
class SkinViewTest : public ViewTest {
 protected:
  void SetUp() override {
    ShowGameScene(2);  // the game starts, the menu shows its first panel
  }

  bool Active(const QString& path) { return scene_.Find(path.toStdString())->ActiveInHierarchy(); }
};

const QString STATUS_TAB = paths::Tab("status");
const QString SETTING_TAB = paths::Tab("setting");
const QString QUEST_PANEL = paths::Panel("quest");
// Where a test puts a widget of its own: the canvas draws its children as they are.
const QString SCRATCH = "Canvas";

TEST_F(SkinViewTest, AMenuIconGrowsAboutItsCentreWhileItsTabIsHeld) {
  // The tab's skin draws its icon.
  QQuickItem* tab = ViewOf(STATUS_TAB);
  ASSERT_NE(tab, nullptr);
  auto iconRect = [&] {
    QQuickItem* icon = FindItem([tab](QQuickItem* item) {
      return item->objectName() == "menuIcon" && tab->isAncestorOf(item);
    });
    return Box(icon);
  };
  const QRectF before = iconRect();
  ASSERT_EQ(before.size(), QSizeF(32, 32));

  QTest::mousePress(view_.get(), Qt::LeftButton, {}, Centre(STATUS_TAB));
  QCoreApplication::processEvents();
  Frames(3);  // the press animation's 0.05 s
  const QRectF held = iconRect();
  EXPECT_NEAR(held.width(), 32 * 2.5, 0.5);
  EXPECT_NEAR(held.height(), 32 * 2.5, 0.5);
  EXPECT_NEAR(held.center().x(), before.center().x(), 0.5);
  EXPECT_NEAR(held.center().y(), before.center().y(), 0.5);

  QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, Centre(STATUS_TAB));
  QCoreApplication::processEvents();
  Frames(3);
  EXPECT_EQ(iconRect(), before);
  EXPECT_TRUE(Active(paths::Panel("status"))) << "the tap switched the panel";
  EXPECT_FALSE(Active(QUEST_PANEL));
}

TEST_F(SkinViewTest, TheStartScreenIsDrawnWithoutTheControls) {
  // Their types are a good share of the start-up: a screen loads them when it
  // first shows a slider, a menu or a scroll bar.
  EXPECT_EQ(FindItem([](QQuickItem* item) { return item->inherits("QQuickControl"); }), nullptr);
}

// The main thread loads the start screen's faces before the screen is made; a
// text at a size or weight the list lacks would load its face during the first
// frame, and an emoji in a text would be decoded there, several times over.
TEST_F(SkinViewTest, TheStartScreensFacesAreAllLoadedBeforeItIsMade) {
  QStringList missing;
  QStringList withEmoji;
  FindItem([&](QQuickItem* item) {
    if (!item->inherits("QQuickText") || !item->isVisible()) return false;
    const QString shown = item->property("text").toString();
    if (shown.isEmpty()) return false;
    const QFont font = item->property("font").value<QFont>();
    const auto faces = StartFaces::List();
    const bool listed = std::any_of(faces.begin(), faces.end(), [&](const auto& face) {
      return face.pixelSize == font.pixelSize() && face.bold == font.bold();
    });
    if (!listed)
      missing << QString("%1 px%2 (\"%3\")")
                     .arg(font.pixelSize())
                     .arg(font.bold() ? " bold" : "")
                     .arg(shown);
    if (std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isSurrogate(); }))
      withEmoji << shown;
    return false;
  });
  EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
  EXPECT_TRUE(withEmoji.isEmpty()) << withEmoji.join(", ").toStdString();
}

TEST_F(SkinViewTest, AnItemFrameTakesItsRarityColour) {
  engine::GameObject& panel = *scene_.Find(SCRATCH.toStdString());
  engine::GameObject& icon = scene_.Instantiate(ItemIconTemplate(), &panel);
  icon.GetComponent<engine::RectTransform>()->SetLocalPosition({0, 0, 0});
  auto* frame = icon.Find("bg")->GetComponent<engine::Image>();
  icon.Find("image")->GetComponent<engine::Image>()->SetSprite({"equips", 0});
  Frames(1);

  struct Case {
    int rarity;
    QColor colour;
  };
  const Case cases[] = {
      {0, "#ffffff"}, {1, "#90ee90"}, {2, "#d8bfd8"}, {3, "#ffa07a"}, {4, "#ff6347"}};
  for (const Case& c : cases) {
    frame->SetSprite({"bgs", c.rarity});
    Frames(1);
    // The ring runs round the icon's square, the top 64 px of the icon.
    const QRectF box = SceneRect(SCRATCH + "/ItemIcon");
    const QRectF square(box.center().x() - 32, box.top(), 64, 64);
    const QImage shot = view_->grabWindow();
    const QColor left =
        shot.pixelColor(QPointF(square.left() + 1.5, square.center().y()).toPoint());
    const QColor top = shot.pixelColor(QPointF(square.center().x(), square.top() + 1.5).toPoint());
    for (const QColor& seen : {left, top}) {
      EXPECT_NEAR(seen.red(), c.colour.red(), 12) << "rarity " << c.rarity;
      EXPECT_NEAR(seen.green(), c.colour.green(), 12) << "rarity " << c.rarity;
      EXPECT_NEAR(seen.blue(), c.colour.blue(), 12) << "rarity " << c.rarity;
    }
  }
}

TEST_F(SkinViewTest, RichTextIsDrawnInItsColours) {
  engine::GameObject& panel = *scene_.Find(SCRATCH.toStdString());
  engine::GameObject& line = panel.CreateChild("line");
  line.AddComponent<engine::RectTransform>().SetSize({300.0f, 40.0f});
  auto& label = line.AddComponent<engine::Label>();
  label.SetFontSize(28.0f);
  label.SetText("<color=#ff0000>■■■■■■</color>");
  Frames(1);

  auto redPixels = [&] {
    const QRect area = SceneRect(SCRATCH + "/line").toRect();
    const QImage shot = view_->grabWindow();
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
      }
    }
    return red;
  };
  EXPECT_GT(redPixels(), 200) << "the tag coloured the text, and is not shown itself";
  label.SetText("■■■■■■");
  Frames(1);
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(SkinViewTest, TheConfirmDialogKeepsTapsOffTheScreenBelow) {
  NortifyMgr::Instance()->Confirm("削除しますか?");
  Frames(1);
  ASSERT_TRUE(Active(paths::CONFIRM_DIALOG));
  Tap(SETTING_TAB);  // under the dimmed backdrop
  Frames(1);
  EXPECT_TRUE(Active(QUEST_PANEL)) << "the menu did not get the tap";

  Tap(paths::CONFIRM_CANCEL);
  Frames(1);
  EXPECT_FALSE(Active(paths::CONFIRM_DIALOG));
  Tap(SETTING_TAB);
  Frames(1);
  EXPECT_TRUE(Active(paths::Panel("setting"))) << "with the dialog gone, it does";
}

TEST_F(SkinViewTest, TheVideoCoversTheScreenWithACountdown) {
  EXPECT_EQ(Named("videoOverlay"), nullptr) << "built before any video plays";

  GameMgr::Instance()->UserChoseToWatchAd();
  Frames(1);
  QQuickItem* overlay = Named("videoOverlay");
  QQuickItem* countdown = Named("videoCountdown");
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(countdown, nullptr);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(Box(overlay), QRectF(0, 0, 390, 844));
  EXPECT_EQ(countdown->property("text").toString(), "5");
  Frames(30);
  EXPECT_EQ(countdown->property("text").toString(), "4");
  Tap(SETTING_TAB);
  Frames(1);
  EXPECT_TRUE(Active(QUEST_PANEL)) << "the video takes every tap";

  Frames(5 * 30);
  EXPECT_EQ(Named("videoOverlay"), nullptr) << "the service ended the video";
}

// Keeps the text of every Qt message while it lives, and passes each on.
class MessageLog {
 public:
  MessageLog() {
    lines_ = &lines;
    previous_ = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
          *lines_ << message;
          previous_(type, context, message);
        });
  }
  ~MessageLog() { qInstallMessageHandler(previous_); }

  QStringList lines;

 private:
  static inline QStringList* lines_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
};

class SkinTableTest : public SkinViewTest {
 protected:
  void SetUp() override { BuildGame(); }
};

TEST_F(SkinTableTest, AnObjectTheTableNamesButTheSceneLacksIsAWarning) {
  scene_.Find(paths::CONFIRM_CANCEL.toStdString())->SetName("dismiss");
  MessageLog log;
  ShowView(2);
  EXPECT_EQ(log.lines.filter(paths::CONFIRM_CANCEL).size(), 1)
      << log.lines.join("\n").toStdString();
  warningsBefore_ = MessageCounter::Warnings();  // the warning was the point
}

// The value of `expression`, evaluated in QML with the game's module imported
// (an invalid value, with the reason printed, when it cannot be).
QVariant ReadInQml(QQmlEngine& engine, const QString& expression) {
  QQmlComponent reader(&engine);
  reader.setData(
      ("import QtQml\nimport Tabiji\nQtObject { readonly property var value: " + expression + " }")
          .toUtf8(),
      QUrl("qrc:/Tabiji/TestReader.qml"));
  std::unique_ptr<QObject> read(reader.create());
  if (read == nullptr) {
    ADD_FAILURE() << reader.errorString().toStdString();
    return {};
  }
  return read->property("value");
}

// The table names its skins by file and loads them only when shown, so a
// misspelt name would otherwise surface only on the screen that shows it.
TEST_F(SkinTableTest, EverySkinTheTableNamesLoads) {
  ShowView(0);
  QQmlEngine* engine = view_->engine();
  const QStringList skins =
      ReadInQml(*engine, "Array.from(Skins.table, entry => entry.skin)").toStringList();
  ASSERT_FALSE(skins.isEmpty());
  for (const QString& skin : skins) {
    QQmlComponent component(engine, QUrl("qrc:/Tabiji/" + skin + ".qml"));
    EXPECT_TRUE(component.isReady())
        << skin.toStdString() << ": " << component.errorString().toStdString();
  }
}

// The views incubate their parts in a mode of their own naming (a script's
// first lookup of a Qt enum is costly at start); it must stay Qt's own.
TEST_F(SkinTableTest, ThePartsAreIncubatedInQtsSynchronousMode) {
  ShowView(0);
  EXPECT_TRUE(ReadInQml(*view_->engine(), "ViewParts.synchronous === Qt.Synchronous").toBool());
}

}  // namespace
}  // namespace tabiji::app
