/*
 * Drives the crafting screen of a running game by tapping its buttons, then checks stacks, craft
 * counts, stones, labels, toasts and saved data. The fixture starts a game on a store that can be
 * told to fail and opens the screen. Tests set amounts by hand and call Settle or Own so that save
 * and screen agree with memory before a craft. Comparing Saved with InMemory then shows whether a
 * craft was stored whole, and comparing both with an earlier snapshot shows that a refused craft
 * left no trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "data/Recipe.h"
#include "data/sheet/RecipeDB.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/GenerateCtr.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/FailingStore.h"
#include "support/GameFixture.h"
#include "town/PlaceUnlock.h"
#include "ui/ItemIcon.h"

namespace tabiji {
namespace {

// Ends in a slash so that a child's path can be appended directly.
const std::string SCREEN = "Canvas/MenuCtr/menuPanels/generate/";

// The crafting screen of a new game, opened from the bottom menu.
class CraftingTest : public ::testing::Test {
 protected:
  CraftingTest() : store_(std::make_shared<test::FailingStore>()), game_(store_) {
    game_.RunFrames(1);
    EXPECT_TRUE(Toggle("Canvas/MenuCtr/menuTgls/generate").Tap());
    game_.RunFrames(1);
  }

  engine::Toggle& Toggle(const std::string& path) {
    return *game_.Find(path).GetComponent<engine::Toggle>();
  }
  GenerateCtr& Screen() { return *game_.Find(SCREEN).GetComponent<GenerateCtr>(); }
  InventoryMgr& Inventory() { return *GameMgr::Instance()->inventoryMgr; }
  // Returns the game's own table entry, not a copy. A test that alters it keeps a copy first and
  // puts that back at the end. An unknown id throws, as there is no entry to refer to.
  Recipe& RecipeById(int32_t id) {
    for (Recipe& r : DB::Instance()->recipes) {
      if (r.id == id) return r;
    }
    throw std::runtime_error("no recipe " + std::to_string(id));
  }

  void ShowTab(const std::string& name) {
    engine::Toggle& tab = Toggle(SCREEN + "itemKindTgls/" + name);
    // Tapping a tab that is already on may be refused or switch it off, so it is tapped only when
    // off.
    if (!tab.IsOn()) {
      EXPECT_TRUE(tab.Tap());
    }
    game_.RunFrames(1);
  }
  // The listed recipes, by the id of the template each makes.
  std::vector<int32_t> Listed() {
    std::vector<int32_t> ids;
    for (const auto& entry : game_.Find(SCREEN + "generatables/generatableParent").Children()) {
      // A destroyed entry stays among the children until the scene flushes it, so the previous
      // list could otherwise be counted too.
      if (entry->IsDestroyPending()) continue;
      const auto* icon = entry->GetComponentInChildren<ItemIcon>(true);
      const auto* equip = icon ? dynamic_cast<const Equip*>(icon->item.get()) : nullptr;
      // An entry that shows no equip is kept as -1, so it breaks a comparison instead of going
      // unnoticed.
      ids.push_back(equip ? equip->equipBase->id : -1);
    }
    return ids;
  }
  // The index counts the parent's children as they stand, so the list has to be settled first, as
  // ShowTab does by running a frame. The bounds check leaves only this helper when it fails; the
  // test goes on.
  void Select(size_t index) {
    auto& entries = game_.Find(SCREEN + "generatables/generatableParent").Children();
    ASSERT_LT(index, entries.size());
    EXPECT_TRUE(entries[index]->GetComponent<engine::Toggle>()->Tap());
  }
  // The material lines as the player reads them, with whether each is red.
  std::vector<std::pair<std::string, bool>> Lines() {
    std::vector<std::pair<std::string, bool>> lines;
    for (const auto& line : game_.Find(SCREEN + "ingredientParent").Children()) {
      if (line->IsDestroyPending()) continue;
      const auto* num = line->Find("numTxt")->GetComponent<engine::Label>();
      // Red is recognised by a low green channel, so this relies on the normal text colour having
      // green of at least 0.5.
      lines.emplace_back(num->Text(), num->GetColor().g < 0.5f);
    }
    return lines;
  }
  // Finds the stack by the identity of its template. When there is none it adds an empty stack to
  // the inventory, so callers can set num without checking, but a mere lookup may lengthen the
  // item list.
  std::shared_ptr<Ingredient> Stack(const Ingredient& ing) {
    for (const auto& item : Inventory().items) {
      auto stack = std::dynamic_pointer_cast<Ingredient>(item);
      if (stack && stack->ingredientBase == ing.ingredientBase) return stack;
    }
    auto stack = std::make_shared<Ingredient>(ing.ingredientBase, 0);
    Inventory().items.push_back(stack);
    return stack;
  }
  // Owns `extra` more than each material of `recipe` takes, as if gathered:
  // saved, and shown when the recipe is the selected one.
  void Own(const Recipe& recipe, int32_t extra) {
    // Sets the amount rather than adding to it: with an extra of 0 the player owns exactly what
    // one craft takes, whatever was there before.
    for (const Ingredient& ing : recipe.ingredients) Stack(ing)->num = ing.num + extra;
    Settle();
  }
  // Saves what a test changed by hand, and shows it.
  void Settle() {
    // Setting num directly tells neither the save nor the screen, so both are brought up to date
    // here. Without the write, Saved and InMemory would differ before the craft even starts.
    Write(*SaveMgr::Instance());
    if (Recipe* shown = Screen().selectRecipe) Screen().ShowMaterials(*shown);
  }
  // True means that the button took the tap, not that something was made; a refused craft returns
  // true as well.
  bool Craft() { return game_.Tap(SCREEN + "generateBtn"); }
  std::string Kaisu() { return game_.LabelText(SCREEN + "kaisuTxt"); }

  using Entries = std::map<std::string_view, nlohmann::json>;
  // A key the store does not hold becomes a JSON null, so an entry missing on both sides compares
  // equal.
  static Entries Read(engine::SaveStore& store) {
    Entries entries;
    for (std::string_view key :
         {SaveMgr::INGREDIENT, SaveMgr::EQUIP, SaveMgr::RECIPE, SaveMgr::STONE}) {
      entries[key] = store.Read(key).value_or(nullptr);
    }
    return entries;
  }
  // The store's entries a craft writes.
  Entries Saved() { return Read(*store_); }
  // What the game holds of the same, as the save would write it (into a
  // scratch store, so the game's own stays as it was).
  Entries InMemory() {
    auto scratch = std::make_shared<engine::SqliteSaveStore>(":memory:");
    SaveMgr& save = *SaveMgr::Instance();
    // The game's save manager is pointed at the scratch store only for the one write. The real
    // store must go back in before anything else saves, or that data would be lost with the
    // scratch one.
    save.SetStore(scratch);
    Write(save);
    save.SetStore(store_);
    return Read(*scratch);
  }
  // Writes the same four entries that Read compares, so a new entry has to be added in both
  // places.
  static void Write(SaveMgr& save) {
    save.SaveIngredient();
    save.SaveEquips();
    save.SaveRecipe();
    save.SaveStone();
  }

  // Must stay declared before game_: members are built in declaration order, and game_ is
  // constructed from store_.
  std::shared_ptr<test::FailingStore> store_;
  test::GameFixture game_;
};

TEST_F(CraftingTest, ExactlyEnoughMaterialsCraftAndLeaveEmptyStacks) {
  EXPECT_EQ(Listed(), (std::vector<int32_t>{1, 5, 7, 9, 11}));  // the first tab opens
  Recipe& sword = RecipeById(1);
  ASSERT_EQ(Screen().selectRecipe, &sword);
  Own(sword, 0);
  const int32_t stone = GameMgr::Instance()->stone;
  const int32_t equips = Inventory().EquipNum();

  EXPECT_TRUE(Craft());
  EXPECT_EQ(Inventory().EquipNum(), equips + 1);
  // A new item is appended, so it is the last one in the inventory.
  const auto made = std::dynamic_pointer_cast<Equip>(Inventory().items.back());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->equipBase, sword.equip->equipBase);
  for (const Ingredient& ing : sword.ingredients) EXPECT_EQ(Stack(ing)->num, 0);
  EXPECT_EQ(sword.generateNum, 1);
  // The first craft of a recipe reaches a milestone that pays 5 stones.
  EXPECT_EQ(GameMgr::Instance()->stone, stone + 5);
  // The lines show what is left, in red; the description the new count.
  for (const auto& [text, red] : Lines()) {
    EXPECT_TRUE(text.ends_with(" 所持:0")) << text;
    EXPECT_TRUE(red) << text;
  }
  EXPECT_EQ(Kaisu(), "\n製造回数:1");
  const std::vector<std::string> toasts = game_.Toasts();
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0], "製造回数実績:1回\n入手:5<sprite=1>");
  EXPECT_EQ(toasts[1], "入手:" + made->ToStringName());
  EXPECT_EQ(Saved(), InMemory());  // saved whole
}

TEST_F(CraftingTest, OneMaterialShortIsRefusedAndSpendsNothing) {
  Recipe& sword = RecipeById(1);
  Own(sword, 0);
  // Only the last material is one short, so the first line must stay uncoloured while the second
  // turns red.
  Stack(sword.ingredients.back())->num -= 1;
  Settle();
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_FALSE(Lines()[0].second);
  EXPECT_TRUE(Lines()[1].second);  // the short one is red
  // Taken after Settle, so one snapshot can stand for both the save and the memory in the checks
  // below.
  const auto before = InMemory();
  const size_t items = Inventory().items.size();

  EXPECT_TRUE(Craft());
  EXPECT_EQ(game_.Toasts(), std::vector<std::string>{std::string(GenerateCtr::NOT_ENOUGH)});
  EXPECT_EQ(Inventory().items.size(), items);
  EXPECT_EQ(sword.generateNum, 0);
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(InMemory(), before);
}

TEST_F(CraftingTest, CraftCountsPayStonesAndRaiseTheBoost) {
  Recipe& sword = RecipeById(1);
  Own(sword, 100);
  // Each craft's affix draw is 0.55: no affix at boost 1 (50 % none), one at
  // boost 2 (40 % none); the sixth craft's affix takes grade 1 (0.9).
  engine::RandomScript script;
  // Seven values for six crafts: the first five crafts draw once each, and the sixth draws again
  // for the grade because it gets an affix.
  script.Values({0.55f, 0.55f, 0.55f, 0.55f, 0.55f, 0.55f, 0.9f});
  std::vector<int32_t> paid;
  std::vector<Item::Rarity> rarities;
  for (int i = 0; i < 6; ++i) {
    const int32_t stone = GameMgr::Instance()->stone;
    EXPECT_TRUE(Craft());
    paid.push_back(GameMgr::Instance()->stone - stone);
    rarities.push_back(Inventory().items.back()->rarity());
    // The fifth craft raises the boost, which the label shows at once, but that craft itself was
    // still drawn at the old one and stays Normal.
    if (i == 4) {
      EXPECT_EQ(Kaisu(), "レア製造率+\n製造回数:5");
    }
  }
  EXPECT_EQ(paid, (std::vector<int32_t>{5, 0, 0, 0, 10, 0}));
  using R = Item::Rarity;
  EXPECT_EQ(rarities,
            (std::vector<R>{R::Normal, R::Normal, R::Normal, R::Normal, R::Normal, R::Magic}));
  // Nothing left over means that no craft drew fewer numbers than planned, which would have
  // shifted the later draws.
  EXPECT_EQ(script.PendingValues(), 0u);
  EXPECT_EQ(Saved(), InMemory());
}

TEST(GenerateCtrTest, MilestonesAndThresholds) {
  // Milestones are 1, 5, 20 and 50. Their neighbours are listed so that an award paid one craft
  // early or late is caught.
  const std::map<int32_t, int32_t> awards = {{1, 5},  {2, 0},   {4, 0},  {5, 10},  {6, 0},
                                             {19, 0}, {20, 10}, {49, 0}, {50, 20}, {51, 0}};
  for (const auto& [count, stones] : awards) {
    EXPECT_EQ(GenerateCtr::StoneAward(count), stones) << count;
  }
  EXPECT_EQ(GenerateCtr::AffixThresholds(1), (std::array<float, 4>{0.5f, 0.2f, 0.05f, 0.01f}));
  // Three boosts above the first case, each raising the thresholds by 0.1, 0.05, 0.01 and 0.005:
  // 0.5 + 3 * 0.1 = 0.8 and 0.01 + 3 * 0.005 = 0.025. The arrays are compared exactly, without a
  // tolerance.
  EXPECT_EQ(GenerateCtr::AffixThresholds(4), (std::array<float, 4>{0.8f, 0.35f, 0.08f, 0.025f}));
}

TEST_F(CraftingTest, TabsListTheirUnlockedRecipes) {
  ShowTab("chest");
  EXPECT_EQ(Listed(), std::vector<int32_t>{26});
  // Opening a tab selects the first recipe it lists.
  EXPECT_EQ(Screen().selectRecipe, &RecipeById(26));
  ShowTab("right");
  EXPECT_EQ(Listed(), (std::vector<int32_t>{1, 5, 7, 9, 11}));
  Select(2);
  EXPECT_EQ(Screen().selectRecipe, &RecipeById(7));
  EXPECT_EQ(game_.LabelText(SCREEN + "titleTxt"), RecipeById(7).equip->ToStringName());

  // A tab with nothing unlocked keeps the selection, and the craft makes it.
  ShowTab("left");
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Screen().selectRecipe, &RecipeById(7));
  Own(RecipeById(7), 0);
  EXPECT_TRUE(Craft());
  EXPECT_EQ(RecipeById(7).generateNum, 1);

  // Opening a smithy lists its recipes, with where they were opened.
  PlaceUnlock* smithy = nullptr;
  // Looks for the place that opens the smithy of recipe 2 by matching its value with the recipe's
  // smith id, so the test does not depend on where it stands in the table.
  for (PlaceUnlock& unlock : DB::Instance()->placeUnlocks) {
    if (unlock.kind == PlaceUnlock::Kind::Smith && unlock.val == RecipeById(2).smithId) {
      smithy = &unlock;
      break;
    }
  }
  ASSERT_NE(smithy, nullptr);
  // Set straight in the data, so the screen is not told; it has to list its recipes again to show
  // the change.
  smithy->unlocked = true;
  // Coming back through the bottom menu lists it on the reopened first tab...
  EXPECT_TRUE(Toggle("Canvas/MenuCtr/menuTgls/quest").Tap());
  EXPECT_TRUE(Toggle("Canvas/MenuCtr/menuTgls/generate").Tap());
  EXPECT_TRUE(Toggle(SCREEN + "itemKindTgls/right").IsOn());
  ShowTab("left");
  ASSERT_FALSE(Listed().empty());
  EXPECT_EQ(Listed().front(), 2);
  // The label holds other text as well, so only the part naming the place is searched for.
  EXPECT_NE(Kaisu().find("\n開放条件:" + DB::Instance()->SearchRecipePlace(smithy->val)),
            std::string::npos);
}

TEST(CraftingRestartTest, ACraftOutlastsARestart) {
  // Shared by both games, so it outlives the first one and carries the save over to the second.
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  // The materials of the first recipe, its craft count and the inventory's size.
  auto state = [] {
    // Looks everything up through the singletons on each call, so the same lambda reads whichever
    // game is running.
    const Recipe& sword = DB::Instance()->recipes.front();
    std::vector<int32_t> seen{sword.generateNum};
    const InventoryMgr& inventory = *GameMgr::Instance()->inventoryMgr;
    for (const Ingredient& ing : sword.ingredients)
      seen.push_back(inventory.FindIngredientNum(ing));
    seen.push_back(static_cast<int32_t>(inventory.items.size()));
    return seen;
  };
  std::vector<int32_t> crafted;
  {
    // Lives in its own block so that the first game is gone before the second starts on the same
    // store.
    test::GameFixture game(store);
    game.RunFrames(1);
    EXPECT_TRUE(
        game.Find("Canvas/MenuCtr/menuTgls/generate").GetComponent<engine::Toggle>()->Tap());
    game.RunFrames(1);
    const std::vector<int32_t> before = state();
    EXPECT_TRUE(game.Tap(SCREEN + "generateBtn"));  // the starting materials suffice
    crafted = state();
    // Guards the final comparison: if the craft had changed nothing, a restart that lost it would
    // pass as well.
    ASSERT_NE(crafted, before);
    EXPECT_EQ(crafted.front(), 1);
  }
  test::GameFixture resumed(store);
  resumed.RunFrames(1);
  EXPECT_EQ(state(), crafted);
}

TEST_F(CraftingTest, BadRecipesAreRefusedWithoutSpending) {
  Recipe& sword = RecipeById(1);
  // The copy restores the table entry afterwards and still gives the real materials while the
  // entry is broken.
  const Recipe kept = sword;
  const DB& db = *DB::Instance();
  struct Case {
    const char* what;
    std::vector<std::string_view> kinds;
    std::vector<int32_t> amounts;
  };
  const std::vector<Case> cases = {
      {"a material kind the table lacks", {"zz"}, {3}},
      {"an amount of 0", {"wp", "g1"}, {0, 2}},
      {"a negative amount", {"wp", "g1"}, {-3, 2}},
  };
  std::vector<Ingredient> materials;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    materials.clear();
    // Room is reserved up front so that adding a material cannot move earlier ones that a recipe
    // already refers to.
    materials.reserve(c.kinds.size());
    RecipeDBRow row;
    row._uid = 1;
    row._rank = 1;
    row._targetId = 1;
    row._ings = c.kinds;
    row._ingNums = c.amounts;
    sword = Recipe(row, db, std::make_shared<Equip>(), materials);
    // Uses the intact recipe with 5 to spare, so a refusal must come from the broken recipe and
    // not from a shortage.
    Own(kept, 5);
    const auto before = InMemory();
    // The table entry was replaced under the screen, so it is opened again to work with the new
    // one.
    Screen().Open();
    game_.RunFrames(100);  // the toasts of the last case are gone

    EXPECT_TRUE(Craft());
    EXPECT_EQ(InMemory(), before);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(game_.Toasts(), std::vector<std::string>{std::string(GenerateCtr::BROKEN_RECIPE)});
    EXPECT_TRUE(log.Contains("Recipe 1 ")) << "a log line names the recipe";
  }
  sword = kept;
}

TEST_F(CraftingTest, FullStacksCraftAndTooLargeAmountsAreShort) {
  Recipe& sword = RecipeById(1);
  for (const Ingredient& ing : sword.ingredients) {
    // A full stack has to pass the check and lose exactly the recipe's amount.
    Stack(ing)->num = InventoryMgr::MAX_INGREDIENT_NUM;
  }
  Settle();
  EXPECT_TRUE(Craft());
  for (const Ingredient& ing : sword.ingredients) {
    EXPECT_EQ(Stack(ing)->num, InventoryMgr::MAX_INGREDIENT_NUM - ing.num);
  }
  const Recipe kept = sword;
  std::vector<Ingredient> more(kept.ingredients.begin(), kept.ingredients.end());
  // One more than a stack may hold, so no owned amount can cover it. The craft has to report a
  // shortage, not a broken recipe.
  more[0].num = InventoryMgr::MAX_INGREDIENT_NUM + 1;
  sword.ingredients = more;
  Settle();
  const auto before = InMemory();
  EXPECT_TRUE(Craft());
  EXPECT_EQ(game_.Toasts().front(), GenerateCtr::NOT_ENOUGH);
  EXPECT_EQ(InMemory(), before);
  EXPECT_EQ(Saved(), before);
  sword = kept;
}

TEST_F(CraftingTest, AMaterialNamedTwiceMustBeOwnedForBoth) {
  Recipe& sword = RecipeById(1);
  const Recipe kept = sword;
  // 3 and 3 of one material.
  const Ingredient twice[] = {kept.ingredients[0], kept.ingredients[0]};
  // The recipe only refers to this local array, so the kept recipe must be put back before the
  // array goes out of scope.
  sword.ingredients = twice;
  // 5 covers either entry of 3 alone but not the 6 they need together, so checking each line by
  // itself would wrongly accept it.
  Stack(kept.ingredients[0])->num = 5;
  Settle();
  const auto before = InMemory();
  EXPECT_TRUE(Craft());
  EXPECT_EQ(game_.Toasts(), std::vector<std::string>{std::string(GenerateCtr::NOT_ENOUGH)});
  EXPECT_EQ(InMemory(), before);

  Stack(kept.ingredients[0])->num = 6;
  EXPECT_TRUE(Craft());
  // Both entries are taken from the one stack: 6 - 3 - 3 = 0.
  EXPECT_EQ(Stack(kept.ingredients[0])->num, 0);
  EXPECT_EQ(sword.generateNum, 1);
  sword = kept;
}

TEST_F(CraftingTest, AFailedSaveUndoesTheCraftAndOffersItAgain) {
  const std::string dialog = "Canvas/NortifyMgr/confirmPanel";
  Recipe& sword = RecipeById(1);
  // Every write refused, or only the last but one (the materials are written
  // by then, and must not stay written).
  for (const bool everyWrite : {true, false}) {
    SCOPED_TRACE(everyWrite ? "every write fails" : "the equipment's write fails");
    // Sets the materials back to exactly enough on each pass, as the retry at the end of the first
    // pass has used them up.
    Own(sword, 0);
    const auto before = InMemory();
    const size_t items = Inventory().items.size();
    // Read on each pass, because the retry of the first pass has already raised the count by one.
    const int32_t crafted = sword.generateNum;
    const auto lines = Lines();
    store_->full = everyWrite;
    // Failing one key lets other entries of the same craft be written first, so the save has to
    // take those back as a group. Failing every write would not show that.
    if (!everyWrite) store_->failingKeys = {std::string(SaveMgr::EQUIP)};
    engine::LogCapture log;

    EXPECT_TRUE(Craft());
    EXPECT_TRUE(log.Contains("database or disk is full"));
    EXPECT_TRUE(game_.Find(dialog).ActiveInHierarchy()) << "the player is told";
    EXPECT_TRUE(game_.LabelText(dialog + "/card/desc").starts_with("空き容量が足りないため"));
    EXPECT_TRUE(game_.Toasts().empty()) << "no item is announced";
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Inventory().items.size(), items);
    EXPECT_EQ(sword.generateNum, crafted);
    EXPECT_EQ(Lines(), lines);  // the owned counts are back on screen
    store_->full = false;
    store_->failingKeys.clear();
    // Memory is compared as well as the store: the item, the count, the stones and the materials
    // must all be back, not just unsaved.
    EXPECT_EQ(InMemory(), before);

    // Room again: OK crafts once more, and that craft is kept.
    EXPECT_TRUE(game_.Tap(dialog + "/card/ok"));
    // The player owned exactly enough, so this second craft works only if the undo returned every
    // material. A count of crafted + 2 would mean that the failed craft had been kept as well.
    EXPECT_EQ(sword.generateNum, crafted + 1);
    EXPECT_EQ(Saved(), InMemory());
    game_.RunFrames(100);  // the toasts go
  }
}

}  // namespace
}  // namespace tabiji
