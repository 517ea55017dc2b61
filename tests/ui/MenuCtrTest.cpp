/*
 * Taps the menu's tabs in a running game and reads back which of five panels are active. One frame
 * runs before the first reading, and a second tap on the open tab must leave both tab and panels
 * unchanged.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Toggle.h"
#include "support/GameFixture.h"
#include "ui/MenuCtr.h"

namespace tabiji {
namespace {

TEST(MenuCtrTest, OneTabOnAndItsPanelShown) {
  test::GameFixture game;
  game.RunFrames(1);
  const char* names[] = {"quest", "status", "inventory", "generate", "setting"};
  auto shown = [&] {
    std::vector<bool> out;
    for (const char* n : names) {
      out.push_back(game.Find(std::string("Canvas/MenuCtr/menuPanels/") + n).ActiveSelf());
    }
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));

  auto* inventoryTab =
      game.Find("Canvas/MenuCtr/menuTgls/inventory").GetComponent<engine::Toggle>();
  auto* questTab = game.Find("Canvas/MenuCtr/menuTgls/quest").GetComponent<engine::Toggle>();
  EXPECT_TRUE(inventoryTab->Tap());
  // The flags follow the order of names, so the third is inventory: the tap moved the single true
  // there from quest.
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_FALSE(questTab->IsOn());
  inventoryTab->Tap();  // the tab that is on stays on
  EXPECT_TRUE(inventoryTab->IsOn());
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false}));
}

}  // namespace
}  // namespace tabiji
