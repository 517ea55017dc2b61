/*
 * Checks the status tab's layout in a narrow, a wide and again a narrow window, and the item
 * picker that a slot opens. The fixture builds the game, goes to the tab and gives it three frames
 * before measuring starts. The layout helper runs once per window size, after the resize has had
 * its frames; the text handed to it labels failures and does not set the size.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <string>
#include <vector>

#include "ViewTest.h"
#include "runtime/ScenePaths.h"

namespace tabiji::app {
namespace {

const std::string SCREEN = paths::STATUS.toStdString() + "/";

// The game's status tab drawn by its skin.
class StatusSkinTest : public ViewTest {
 protected:
  void SetUp() override {
    ShowGameScene(2);
    Tap(paths::Tab("status"));
    Frames(3);
  }

  // Every control at least 44 px each way and none over another; the roster
  // beside or above the page of details, which flicks.
  void ExpectALayoutWithoutOverlaps(const char* window) {
    std::vector<std::string> controls = {SCREEN + "playerParent/playerTgl", SCREEN + "autoEquipBtn",
                                         SCREEN + "allRemoveBtn", SCREEN + "dismissBtn"};
    for (const char* slot : {"right", "left", "head", "chest", "leg", "acc"})
      controls.push_back(SCREEN + "rightPanelParent/" + slot);
    for (int position = 1; position <= 5; ++position)
      controls.push_back(SCREEN + "tacticsPlayerBtns/pos" + std::to_string(position));
    std::vector<QString> targets;
    for (const std::string& path : controls) targets.push_back(QString::fromStdString(path));
    // The slots and party lie on a page that scrolls.
    ExpectTargetsApart(targets, window, false);
    QQuickItem* roster = Named("statusRoster");
    QQuickItem* details = Named("statusDetails");
    ASSERT_NE(roster, nullptr);
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(Box(roster).intersects(Box(details))) << window;
    // The page itself must fit the window, while the controls on it may lie beyond its edge, which
    // is why they were measured above without the window test.
    EXPECT_TRUE(QRectF(0, 0, view_->width(), view_->height()).contains(Box(details))) << window;
    EXPECT_GT(details->property("contentHeight").toReal(), details->height())
        << window << ": the details run past the screen";
    EXPECT_TRUE(details->property("interactive").toBool()) << window << ": and flick";
  }
};

TEST_F(StatusSkinTest, NothingOverlapsOnAPhoneNorInAWideWindow) {
  ExpectALayoutWithoutOverlaps("390x844");
  view_->resize(1180, 844);
  Frames(3);
  ExpectALayoutWithoutOverlaps("1180x844");
  // Wide: the roster stands beside the details.
  EXPECT_GE(Box(Named("statusDetails")).left(), Box(Named("statusRoster")).right());
  // Going back shows that the narrow layout returns after the wide one, and is not just right at
  // the start.
  view_->resize(390, 844);
  Frames(3);
  ExpectALayoutWithoutOverlaps("390x844 again");
}

TEST_F(StatusSkinTest, ASlotOpensThePickerOverTheScreenAndItsButtonsCanBeReached) {
  Tap((SCREEN + "rightPanelParent/right").c_str());
  Frames(3);
  // Grabbing draws a frame, so lists have laid out their entries before the buttons are measured.
  view_->grabWindow();
  const QRectF window(0, 0, view_->width(), view_->height());
  for (const char* button : {"itemView/equipBtn", "itemView/closeBtn"}) {
    const QRectF box = SceneRect((SCREEN + button).c_str());
    EXPECT_GE(box.height(), 44) << button;
    EXPECT_TRUE(window.contains(box)) << button;
  }
  Tap((SCREEN + "itemView/closeBtn").c_str());
  Frames(3);
  // Closing leaves the picker's object in the scene and makes it inactive, so it can still be
  // looked up here.
  EXPECT_FALSE(bridge_->find((SCREEN + "itemView").c_str())->Active());
}

}  // namespace
}  // namespace tabiji::app
