/*
 * Drives the inventory tab as drawn by its skin, filled with enough equipment to need scrolling.
 * One test measures where the controls, the grid and the card lie at phone width, in a wide window
 * and back at phone width. The other has the game remake its entries while the grid shows them,
 * then taps one to see that the view follows the new entries.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <memory>
#include <string>
#include <vector>

#include "ViewTest.h"
#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"
#include "runtime/ScenePaths.h"
#include "ui/InventoryCtr.h"
#include "ui/ItemView.h"

namespace tabiji::app {
namespace {

const std::string SCREEN = paths::INVENTORY.toStdString() + "/";
const std::string VIEW = paths::ITEM_VIEW.toStdString() + "/";

// The game's inventory tab drawn by its skin, with a long list of equipment.
class InventorySkinTest : public ViewTest {
 protected:
  void SetUp() override {
    ShowGameScene(2);
    InventoryMgr& inventory = *GameMgr::Instance()->inventoryMgr;
    for (int i = 0; i < 40; ++i) {
      // 1 + i % 12 runs through the ids 1 to 12 and starts over: i = 11 gives 12 and i = 12 gives
      // 1. The 40 items are four each of ids 1 to 4 and three each of the rest.
      inventory.Add(std::make_shared<Equip>(DB::Instance()->FindEquipBase(1 + i % 12)));
    }
    Tap(paths::Tab("inventory"));
    Frames(3);
  }

  // The screen's controls and the grid with the card, each where the player sees it.
  void ExpectALayoutWithoutOverlaps(const char* window) {
    const std::vector<std::string> controls = {
        SCREEN + "itemKindTgls/all", SCREEN + "itemKindTgls/ingredient",
        VIEW + "sortTgls/new",       VIEW + "sortTgls/rarity",
        VIEW + "multiSelect",        VIEW + "favoriteTgl",
        SCREEN + "removeBtn",        VIEW + "itemTglParent/itemTgl"};
    std::vector<QString> targets;
    // The controls are listed as std::string because the path constants are, while
    // ExpectTargetsApart is given QStrings.
    for (const std::string& path : controls) targets.push_back(QString::fromStdString(path));
    ExpectTargetsApart(targets, window);
    QQuickItem* grid = Named("inventoryGrid");
    QQuickItem* card = Named("inventoryCard");
    // The asserts come before the first use, since Box and the property calls below need items
    // that exist.
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Box(grid).intersects(Box(card))) << window;
    EXPECT_GE(grid->height(), 2 * 128) << window << ": two rows of items show at least";
    EXPECT_GT(grid->property("contentHeight").toReal(), grid->height())
        << window << ": the long list runs past the screen";
    EXPECT_TRUE(grid->property("interactive").toBool()) << window << ": and flicks";
  }
};

TEST_F(InventorySkinTest, NothingOverlapsOnAPhoneNorInAWideWindow) {
  ExpectALayoutWithoutOverlaps("390x844");
  view_->resize(1000, 844);
  Frames(3);
  ExpectALayoutWithoutOverlaps("1000x844");
  // Wide: the card stands beside the grid.
  EXPECT_GE(Box(Named("inventoryCard")).left(), Box(Named("inventoryGrid")).right());
  // Going back to the first size checks that the narrow layout is restored after a wide one, not
  // just that it starts out right.
  view_->resize(390, 844);
  Frames(3);
  ExpectALayoutWithoutOverlaps("390x844 again");
}

TEST_F(InventorySkinTest, ARebuildInsideAFrameLeavesNoViewOnAGoneEntry) {
  auto* view = scene_.Find(VIEW)->GetComponent<ItemView>();
  auto* rank = scene_.Find(VIEW + "sortTgls/rank")->GetComponent<engine::Toggle>();
  // Taken before the rebuilds, so that the check after the loop shows no entry was lost or
  // doubled.
  const size_t count = view->itemTgls.size();
  for (int i = 0; i < 3; ++i) {
    view_->grabWindow();  // the grid has views on the entries
    // Switches the rank toggle on, off and on again over the three passes, so the sorting setting
    // differs from one pass to the next.
    rank->SetIsOn(i % 2 == 0);
    view->SortAndShow();  // the same number of entries, made anew
    Frames(1);
  }
  EXPECT_EQ(view->itemTgls.size(), count);
  view_->grabWindow();
  // The item is looked up after the rebuilds, because one found earlier could belong to an entry
  // that is gone. at(1) is the second child, checked below as itemTgls[1].
  QQuickItem* item =
      ViewOf(bridge_->find(QString::fromStdString(VIEW + "itemTglParent"))->Children()->at(1));
  ASSERT_NE(item, nullptr);
  // The click goes to the window at the item's centre, so it takes the same way as a player's and
  // would miss if something else lay on top.
  QTest::mouseClick(view_.get(), Qt::LeftButton, {}, Box(item).center().toPoint());
  QCoreApplication::processEvents();
  Frames(1);
  EXPECT_TRUE(view->itemTgls[1]->IsOn()) << "the new entries take taps";
  EXPECT_FALSE(view->itemTgls[0]->IsOn());
}

}  // namespace
}  // namespace tabiji::app
