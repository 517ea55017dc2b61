/*
 * Opens the settings tab of the whole game and works it with mouse clicks. One test measures the
 * tab's controls, and the panel that opens over it, in a narrow and a wide window; the other
 * clicks near the start of a volume track and reads the volume back. Frames follow each tap and
 * resize, because running them is what ticks the scene and syncs its views.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <string>
#include <vector>

#include "ViewTest.h"
#include "core/GameMgr.h"
#include "runtime/ScenePaths.h"
#include "ui/SettingCtr.h"
#include "ui/SoundMgr.h"

namespace tabiji::app {
namespace {

const QString MENU = paths::SETTING_MENU + "/";
const QString PANEL = paths::REBIRTH_PANEL + "/";

// The game's settings tab drawn by its skin.
class SettingSkinTest : public ViewTest {
 protected:
  void SetUp() override {
    ShowGameScene(2);
    Tap(paths::Tab("setting"));
    Frames(3);
  }
};

TEST_F(SettingSkinTest, NothingOverlapsOnAPhoneNorInAWideWindowAndTheRebirthPanelLiesOnTop) {
  const std::vector<QString> screen = {paths::SETTING + "/bgm", paths::SETTING + "/se",
                                       MENU + "rebirthMenuBtn", MENU + "allRemoveBtn",
                                       MENU + "exportBtn",      MENU + "importBtn",
                                       MENU + "helpBtn",        MENU + "quitBtn"};
  const std::vector<QString> panel = {PANEL + "rebirthTgls/exp",     PANEL + "rebirthTgls/money",
                                      PANEL + "rebirthTgls/advTime", PANEL + "lvUpBtn",
                                      PANEL + "rebirthBtn",          PANEL + "closeBtn"};
  ExpectTargetsApart(screen, "390x844");
  view_->resize(1000, 844);
  Frames(3);
  ExpectTargetsApart(screen, "1000x844");

  GameMgr::Instance()->Clear(SettingCtr::REBIRTH_PLACE_ID, 1);
  Tap(MENU + "rebirthMenuBtn");
  Frames(3);
  ASSERT_TRUE(scene_.Find(paths::REBIRTH_PANEL.toStdString())->ActiveSelf());
  ExpectTargetsApart(panel, "1000x844");
  // The panel stays open through this resize, so an already open panel has to lay itself out again
  // for the narrow window.
  view_->resize(390, 844);
  Frames(3);
  ExpectTargetsApart(panel, "390x844");
  Tap(PANEL + "closeBtn");
  Frames(2);
  EXPECT_FALSE(scene_.Find(paths::REBIRTH_PANEL.toStdString())->ActiveSelf());
}

TEST_F(SettingSkinTest, LettingGoOfASliderSetsItsVolume) {
  const QRectF track = SceneRect(paths::SETTING + "/bgm");
  // A missing item gives an empty rectangle, and the click would then land at (4, 0) instead of on
  // a track.
  ASSERT_FALSE(track.isEmpty());
  // A press near the left end of the track, and letting go there.
  QTest::mouseClick(
      view_.get(), Qt::LeftButton, {},
      QPoint(static_cast<int>(track.left() + 4), static_cast<int>(track.center().y())));
  QCoreApplication::processEvents();
  Frames(2);
  // On a linear scale 4 px is less than a tenth of a track wider than 40 px; on 300 px it is about
  // 0.013.
  EXPECT_LT(SoundMgr::Instance()->BGMVolume(), 0.1f);
}

}  // namespace
}  // namespace tabiji::app
