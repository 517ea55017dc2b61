/*
 * Opens the crafting screen of a freshly built game and checks it through what the player sees and
 * taps. The test sets how much of a material is owned, looks for red pixels in that material's
 * line, then taps the craft button and reads the recipe's count.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "ViewTest.h"
#include "bridge/SceneBridge.h"
#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "data/Recipe.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
#include "items/GenerateCtr.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "runtime/ScenePaths.h"
#include "scene/GameScene.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {
namespace {

const QString CRAFT_BUTTON = paths::GENERATE + "/generateBtn";
const QString FIRST_LINE = paths::GENERATE + "/ingredientParent/ingredient";

// The crafting screen of a new game, drawn by the skin on a phone's screen.
class CraftingViewTest : public ViewTest {
 protected:
  void SetUp() override {
    GameSceneOptions options;
    // SQLite keeps a ":memory:" database in RAM, so each test starts without a save and leaves no
    // file behind.
    options.store = std::make_shared<engine::SqliteSaveStore>(":memory:");
    sprites_ = tabiji::SpriteMap::Load(options.spriteMapPath.string());
    BuildGameScene(scene_, options);
    ShowView(2);
    Tap(paths::Tab("generate"));
    Frames(2);
  }

  // Sets how much of the selected recipe's first material is owned, as the
  // screen shows it when opened.
  void OwnFirstMaterial(int32_t num) {
    GenerateCtr& screen = *GenerateCtr::Instance();
    const Ingredient& ing = screen.selectRecipe->ingredients.front();
    for (const auto& item : GameMgr::Instance()->inventoryMgr->items) {
      // Other kinds of item fail the cast and are skipped. The material must already have a stack
      // in the inventory: if none matches, num is written nowhere.
      auto* stack = dynamic_cast<Ingredient*>(item.get());
      if (stack != nullptr && stack->ingredientBase == ing.ingredientBase) stack->num = num;
    }
    // Writing num directly tells the screen nothing, so the materials are shown again and a frame
    // is run.
    screen.ShowMaterials(*screen.selectRecipe);
    Frames(1);
  }

  // Pixels of the line drawn in the red of a short material.
  int RedPixels(const QString& path) {
    const QRect area = SceneRect(path).toRect();
    const QImage shot = view_->grabWindow();
    int red = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        // A soft red such as (255, 107, 107) counts. White fails because its green is too high,
        // pure red because its green is too low.
        if (c.red() > 200 && c.green() > 60 && c.green() < 150 && c.blue() > 60 && c.blue() < 150)
          ++red;
      }
    }
    return red;
  }
};

TEST_F(CraftingViewTest, TheButtonInThumbReachCraftsAndShortMaterialsShowRed) {
  ASSERT_NE(GenerateCtr::Instance()->selectRecipe, nullptr) << "the first recipe is selected";
  const QRectF button = SceneRect(CRAFT_BUTTON);
  EXPECT_GE(button.height(), 44);
  // 844 * 0.75 is 633, so the button's top edge must lie below y = 633.
  EXPECT_GT(button.top(), 844 * 0.75) << "the craft button sits low, under the thumb";

  OwnFirstMaterial(0);
  EXPECT_GT(RedPixels(FIRST_LINE), 30) << "a material that is short reads red";
  Tap(CRAFT_BUTTON);
  Frames(1);
  EXPECT_EQ(GenerateCtr::Instance()->selectRecipe->generateNum, 0);

  OwnFirstMaterial(99);
  EXPECT_EQ(RedPixels(FIRST_LINE), 0);
  Tap(CRAFT_BUTTON);
  Frames(1);
  EXPECT_EQ(GenerateCtr::Instance()->selectRecipe->generateNum, 1);
}

}  // namespace
}  // namespace tabiji::app
