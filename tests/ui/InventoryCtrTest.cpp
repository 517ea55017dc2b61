/*
 * Plays the inventory tab of a whole game as a user would, by tapping toggles and buttons, and
 * compares labels, toasts, the held items and the save. InventoryScreen opens the tab and offers
 * helpers that look objects up by path on each call, so they follow a list that is rebuilt. A test
 * usually fills the inventory with Hold, taps something, and then reads the entries in display
 * order. Several tests also reload the equipment through SaveMgr, or start a second game on the
 * same store, to prove that a change was really saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "items/ItemKindTgl.h"
#include "save/SaveMgr.h"
#include "support/FailingStore.h"
#include "support/GameFixture.h"
#include "ui/InventoryCtr.h"
#include "ui/ItemIcon.h"

namespace tabiji {
namespace {

// Scene paths shared by the tests. VIEW is built from SCREEN, so SCREEN has to be defined first.
const std::string SCREEN = "Canvas/MenuCtr/menuPanels/inventory/";
const std::string VIEW = SCREEN + "itemView/";
const std::string DIALOG = "Canvas/NortifyMgr/confirmPanel";

// The game with the inventory tab open, and what its player sees and taps.
struct InventoryScreen {
  // Declared before the inventory reference, which is bound through GameMgr::Instance() and so
  // needs the game to be running already.
  test::GameFixture game;
  InventoryMgr& inventory;

  explicit InventoryScreen(std::shared_ptr<engine::SaveStore> store = nullptr)
      : game(std::move(store)), inventory(*GameMgr::Instance()->inventoryMgr) {
    game.RunFrames(1);
    Toggle("Canvas/MenuCtr/menuTgls/inventory").Tap();
    game.RunFrames(1);
  }

  engine::Toggle& Toggle(const std::string& path) {
    return *game.Find(path).GetComponent<engine::Toggle>();
  }
  InventoryCtr& Screen() { return *game.Find(SCREEN).GetComponent<InventoryCtr>(); }

  // Replaces the inventory with `items` (oldest first) and reopens the tab.
  void Hold(std::vector<std::shared_ptr<Item>> items) {
    // Open() comes after the items are replaced, so that the entries and the selection match the
    // new contents. Pointers the caller kept to the items stay valid, because ownership is shared.
    inventory.items.clear();
    for (auto& item : items) inventory.Add(std::move(item));
    Screen().Open();
    game.RunFrames(1);
  }

  // Entries waiting to be destroyed are skipped; otherwise a list rebuilt within the same frame
  // would show its old entries next to the new ones. Fetch the result again after anything that
  // may rebuild the list, since the pointers do not own the entries.
  std::vector<engine::GameObject*> Entries() {
    std::vector<engine::GameObject*> out;
    for (const auto& child : game.Find(VIEW + "itemTglParent").Children()) {
      if (!child->IsDestroyPending()) out.push_back(child.get());
    }
    return out;
  }
  // Uses at(), so a wrong index throws instead of reading past the end.
  engine::Toggle& Entry(size_t i) { return *Entries().at(i)->GetComponent<engine::Toggle>(); }
  // The names on the entries' icons, in display order.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (engine::GameObject* entry : Entries()) {
      names.push_back(entry->Find("ItemIcon/equipNameTxt")->GetComponent<engine::Label>()->Text());
    }
    return names;
  }
  bool Star(size_t i) { return Entries().at(i)->Find("ItemIcon/star")->ActiveSelf(); }
  std::string Title() { return game.LabelText(VIEW + "titleTxt"); }
  bool Shown(const std::string& path) { return game.Find(path).ActiveInHierarchy(); }

  // Multi-selection on, then a tap on each entry in `picks`, in that order.
  void Pick(const std::vector<size_t>& picks) {
    // Tap flips the toggle, so it is forced off first. Multi-selection then really starts anew,
    // and picks left from an earlier call are dropped.
    Toggle(VIEW + "multiSelect").SetIsOn(false);
    Toggle(VIEW + "multiSelect").Tap();
    for (size_t i : picks) Entry(i).Tap();
  }
};

// Takes the first affixCount affixes of the database, which sets the rarity: none is Normal, one
// Magic, two Rare. The count is not checked against the number of affixes. Call it after the
// screen is built, because it reads DB::Instance().
std::shared_ptr<Equip> Make(int32_t templateId, size_t affixCount = 0) {
  const DB& db = *DB::Instance();
  std::vector<const Affix*> affixes;
  for (size_t i = 0; i < affixCount; ++i) affixes.push_back(&db.GetAllAffixes()[i]);
  return std::make_shared<Equip>(db.FindEquipBase(templateId), affixes);
}

// Makes one stack of ingredient 1. The argument is the size of the stack, not a number of items.
std::shared_ptr<Ingredient> Material(int32_t num) {
  return std::make_shared<Ingredient>(DB::Instance()->FindIngredientBaseById(1), num);
}

TEST(InventoryCtrTest, EachSortOrdersTheListAndPicksItsFirstEntry) {
  InventoryScreen screen;
  // Power: axe 8, staff 8, mace 9, dagger 4; none, two, one and no affixes.
  screen.Hold({Make(5), Make(9, 2), Make(7, 1), Make(11)});
  // The rarity colour is part of the label text. One affix gives the mace #90ee90, two give the
  // staff #d8bfd8, and the axe and dagger without affixes have no prefix.
  const std::string axe = "手斧", staff = "<#d8bfd8>樫の杖", mace = "<#90ee90>木の棍棒",
                    dagger = "ダガー";
  struct Case {
    const char* sort;
    std::vector<std::string> names;
  };
  // By rank the powers run 9, 8, 8, 4, and the staff with two affixes goes before the plain axe.
  // By rarity the axe and dagger tie and stay in the order they were gained.
  const Case cases[] = {
      {"rank", {mace, staff, axe, dagger}},  // equal power: the rarer first
      {"rarity", {staff, mace, axe, dagger}},
      {"new", {dagger, mace, staff, axe}},  // the item gained last on top
  };
  for (const Case& c : cases) {
    screen.Toggle(VIEW + "sortTgls/" + c.sort).Tap();
    EXPECT_EQ(screen.Names(), c.names) << c.sort;
    EXPECT_TRUE(screen.Entry(0).IsOn()) << c.sort;
    EXPECT_EQ(screen.Title(), c.names.front()) << c.sort;
  }
  // With nothing to select, the title has to be cleared and the favourite toggle hidden, not left
  // over from the last item.
  screen.Hold({});
  EXPECT_TRUE(screen.Names().empty());
  EXPECT_EQ(screen.Title(), "");
  EXPECT_FALSE(screen.Shown(VIEW + "favoriteTgl"));
}

TEST(InventoryCtrTest, TheCounterShowsEquipmentAgainstTheLimitOnEquipmentTabsOnly) {
  InventoryScreen screen;
  std::vector<std::shared_ptr<Item>> items;
  // Mixes two weapon templates: 19 pieces of template 1 and 18 of template 5. The material added
  // next makes 38 items, yet the counter stays at 37.
  for (int i = 0; i < 37; ++i) items.push_back(Make(i % 2 == 0 ? 1 : 5));
  items.push_back(Material(12));
  screen.Hold(items);
  EXPECT_EQ(screen.game.LabelText(SCREEN + "itemNumTxt"), "37/100");
  EXPECT_EQ(screen.Entries().size(), 37u);

  screen.Toggle(SCREEN + "itemKindTgls/weapon").Tap();
  EXPECT_EQ(screen.game.LabelText(SCREEN + "itemNumTxt"), "37/100") << "every piece counts";
  EXPECT_EQ(screen.Entries().size(), 37u);
  // Both templates are weapons, so the armor tab has nothing to list.
  screen.Toggle(SCREEN + "itemKindTgls/armor").Tap();
  EXPECT_TRUE(screen.Entries().empty());

  screen.Toggle(SCREEN + "itemKindTgls/ingredient").Tap();
  EXPECT_FALSE(screen.Shown(SCREEN + "itemNumTxt"));
  ASSERT_EQ(screen.Entries().size(), 1u);
  // The twelve units are a single entry with a count, not twelve entries.
  EXPECT_EQ(screen.Entries()[0]->Find("ItemIcon/num")->GetComponent<engine::Label>()->Text(), "12");
  EXPECT_FALSE(screen.Shown(VIEW + "favoriteTgl")) << "materials have no favourite mark";
}

TEST(InventoryCtrTest, BackOnItsTabTheScreenShowsWhatWasGainedMeanwhile) {
  InventoryScreen screen;
  screen.Toggle(SCREEN + "itemKindTgls/weapon").Tap();
  screen.Hold({Make(1)});
  screen.Toggle("Canvas/MenuCtr/menuTgls/quest").Tap();
  // Added while another tab is open and without a call to Open(), so the tap on the inventory tab
  // has to bring the list up to date.
  screen.inventory.Add(Make(5));
  screen.Toggle("Canvas/MenuCtr/menuTgls/inventory").Tap();
  EXPECT_TRUE(screen.Toggle(SCREEN + "itemKindTgls/weapon").IsOn()) << "the same tab";
  EXPECT_EQ(screen.Names(), (std::vector<std::string>{"手斧", "銅の剣"}));
  EXPECT_EQ(screen.game.LabelText(SCREEN + "itemNumTxt"), "2/100");
}

TEST(InventoryCtrTest, MultiSelectionClearsTheDetailsAndEndsWithTheTab) {
  InventoryScreen screen;
  // The list starts with the newest item on top, so entry 0 is the mace, 1 the axe and 2 the
  // sword.
  screen.Hold({Make(1), Make(5), Make(7)});
  ASSERT_NE(screen.Title(), "");
  screen.Toggle(VIEW + "multiSelect").Tap();
  EXPECT_EQ(screen.Title(), "");
  EXPECT_FALSE(screen.Entry(0).IsOn());
  screen.Entry(0).Tap();
  screen.Entry(2).Tap();
  EXPECT_TRUE(screen.Entry(0).IsOn());
  EXPECT_TRUE(screen.Entry(2).IsOn()) << "several at once";
  // The card shows the last one picked, and its mark is the one the toggle sets.
  EXPECT_EQ(screen.Title(), "銅の剣");
  // Two entries are picked, but the mark goes to the one on the card, which is entry 2.
  screen.Toggle(VIEW + "favoriteTgl").Tap();
  EXPECT_TRUE(screen.Star(2));
  EXPECT_FALSE(screen.Star(0));
  screen.Toggle(VIEW + "favoriteTgl").Tap();
  EXPECT_FALSE(screen.Star(2));

  // A new order keeps what was picked.
  screen.Toggle(VIEW + "sortTgls/rank").Tap();
  // By rank the order comes out the same as before, so the picks are still expected at 0 and 2.
  EXPECT_EQ(screen.Names(), (std::vector<std::string>{"木の棍棒", "手斧", "銅の剣"}));
  EXPECT_TRUE(screen.Entry(0).IsOn());
  EXPECT_FALSE(screen.Entry(1).IsOn());
  EXPECT_TRUE(screen.Entry(2).IsOn());

  // Changing the item kind also leaves multi-selection, after which a tap replaces the selection
  // instead of adding to it.
  screen.Toggle(SCREEN + "itemKindTgls/weapon").Tap();
  EXPECT_FALSE(screen.Toggle(VIEW + "multiSelect").IsOn());
  screen.Entry(1).Tap();
  EXPECT_FALSE(screen.Entry(0).IsOn()) << "one at a time again";
  EXPECT_TRUE(screen.Entry(1).IsOn());
}

// A favourite among the picks decides the message wherever it stands. Between a worn item and a
// material, the one higher in the list decides, not the one tapped first: picks 2, 1, 3 meet the
// worn item at 1 before the material at 3.
TEST(InventoryCtrTest, ADiscardIsRefusedForTheFirstReasonAndChangesNothing) {
  InventoryScreen screen;
  auto favorite = Make(1);
  favorite->favorite = true;
  auto worn = Make(5);
  auto plain = Make(7);
  auto material = Material(3);
  screen.Hold({favorite, worn, plain, material});
  // The item is put on through the player's dictionary directly, and the same object is in the
  // inventory, which is how it counts as worn.
  GameMgr::Instance()->partyMgr->players.front()->equipDict[Bodypart::right] = worn;
  // Materials and equipment share no tab of the screen; this one lists both,
  // oldest first.
  engine::GameObject& mixed = screen.game.Find(SCREEN).CreateChild("mixed");
  auto& tab = mixed.AddComponent<ItemKindTgl>();
  tab.categories = {Item::Category::sword, Item::Category::axe, Item::Category::mace,
                    Item::Category::ingredient};
  screen.Screen().TapItemKindTgl(tab);
  // Without this sort the newest item would be on top and the indices in the cases below would
  // point at the wrong items.
  screen.Toggle(VIEW + "sortTgls/rarity").Tap();  // all Normal: inventory order
  ASSERT_EQ(screen.Names().size(), 4u);

  struct Case {
    std::vector<size_t> picks;  // 0 favourite, 1 worn, 2 plain, 3 material
    std::string_view toast;
  };
  const Case cases[] = {
      {{}, InventoryCtr::NO_TARGET},
      {{3, 1, 0}, InventoryCtr::FAVORITE_REFUSED},  // before any other reason
      {{2, 1, 3}, InventoryCtr::EQUIPPED_REFUSED},  // the first in display order
      {{3, 2}, InventoryCtr::INGREDIENT_REFUSED},
  };
  for (const Case& c : cases) {
    screen.Pick(c.picks);
    screen.game.Tap(SCREEN + "removeBtn");
    // Stops here when no toast was raised, because front() on an empty list is undefined.
    ASSERT_FALSE(screen.game.Toasts().empty());
    EXPECT_EQ(screen.game.Toasts().front(), c.toast);
    EXPECT_FALSE(screen.Shown(DIALOG)) << c.toast;
    EXPECT_EQ(screen.inventory.items.size(), 4u) << c.toast;
  }
  // A material and a worn item in this display order: the material's text.
  screen.Toggle(VIEW + "sortTgls/new").Tap();
  // Newest first reverses the list to material, plain, worn, favourite, so 0 and 2 are the
  // material and the worn item.
  screen.Pick({0, 2});
  screen.game.Tap(SCREEN + "removeBtn");
  EXPECT_EQ(screen.game.Toasts().front(), InventoryCtr::INGREDIENT_REFUSED);
}

TEST(InventoryCtrTest, AConfirmedDiscardRemovesThePicksAndSavesAtOnce) {
  InventoryScreen screen;
  auto sword = Make(1);
  screen.Hold({Make(5), sword, Make(7), Make(9)});
  ASSERT_EQ(screen.Names(), (std::vector<std::string>{"樫の杖", "木の棍棒", "銅の剣", "手斧"}));
  // The list is staff, mace, sword, axe, so these picks leave out index 2, the sword.
  screen.Pick({0, 1, 3});
  screen.game.Tap(SCREEN + "removeBtn");
  ASSERT_TRUE(screen.Shown(DIALOG));
  EXPECT_EQ(screen.game.LabelText(DIALOG + "/card/desc"), "破棄数:3");
  screen.game.Tap(DIALOG + "/card/cancel");
  EXPECT_EQ(screen.inventory.items.size(), 4u) << "キャンセル keeps everything";

  // Nothing is picked again after the cancel, so the three picks must have survived it.
  screen.game.Tap(SCREEN + "removeBtn");
  screen.game.Tap(DIALOG + "/card/ok");
  screen.game.RunFrames(1);
  ASSERT_EQ(screen.inventory.items.size(), 1u);
  EXPECT_EQ(screen.inventory.items.front(), sword);
  EXPECT_EQ(screen.Names(), (std::vector<std::string>{"銅の剣"}));
  EXPECT_EQ(screen.game.LabelText(SCREEN + "itemNumTxt"), "1/100");
  EXPECT_FALSE(screen.Toggle(VIEW + "multiSelect").IsOn());
  // The test never asks for a save, so what is loaded here was written by the discard itself.
  auto saved = SaveMgr::Instance()->LoadEquips();
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_EQ(saved->front()->Name(), "銅の剣");

  // One at a time: the entry that is picked goes; nothing is left to pick.
  screen.game.Tap(SCREEN + "removeBtn");
  // No entry was tapped since the first discard. The count of 1 shows that the remaining sword was
  // selected when the list was rebuilt.
  EXPECT_EQ(screen.game.LabelText(DIALOG + "/card/desc"), "破棄数:1");
  screen.game.Tap(DIALOG + "/card/ok");
  EXPECT_TRUE(screen.inventory.items.empty());
  // An empty inventory still has to be saved as an empty list. Without a saved value there would
  // be nothing to dereference here.
  EXPECT_EQ(SaveMgr::Instance()->LoadEquips()->size(), 0u);
  screen.game.Tap(SCREEN + "removeBtn");
  EXPECT_EQ(screen.game.Toasts().front(), InventoryCtr::NO_TARGET);
}

TEST(InventoryCtrTest, AFavouriteShowsItsStarAtOnceAndOutlivesARestart) {
  // Held outside the block below, so the in-memory data outlives the first game and can be read by
  // the second.
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  {
    // The block ends the first game before the second starts, as both are reached through the same
    // Instance() singletons.
    InventoryScreen screen(store);
    screen.Hold({Make(1), Make(5)});
    ASSERT_EQ(screen.Names(), (std::vector<std::string>{"手斧", "銅の剣"}));
    ASSERT_TRUE(screen.Shown(VIEW + "favoriteTgl"));
    screen.Toggle(VIEW + "favoriteTgl").Tap();
    EXPECT_TRUE(screen.Star(0));
    EXPECT_FALSE(screen.Star(1));
    // Showing another item sets the mark's toggle without storing anything.
    screen.Entry(1).Tap();
    EXPECT_FALSE(screen.Toggle(VIEW + "favoriteTgl").IsOn());
    screen.Entry(0).Tap();
    EXPECT_TRUE(screen.Toggle(VIEW + "favoriteTgl").IsOn());
  }
  InventoryScreen again(store);
  ASSERT_EQ(again.Names(), (std::vector<std::string>{"手斧", "銅の剣"}));
  EXPECT_TRUE(again.Star(0));
  EXPECT_FALSE(again.Star(1));
  EXPECT_TRUE(again.Toggle(VIEW + "favoriteTgl").IsOn());
  // Nothing is tapped in the second game: the top entry is selected on opening, and it is the
  // favourite.
  again.game.Tap(SCREEN + "removeBtn");
  EXPECT_EQ(again.game.Toasts().front(), InventoryCtr::FAVORITE_REFUSED);
}

TEST(InventoryCtrTest, AMarkOrADiscardTheSaveRefusesIsTakenBack) {
  auto store = std::make_shared<test::FailingStore>();
  InventoryScreen screen(store);
  auto sword = Make(1), axe = Make(5);
  screen.Hold({sword, axe});
  screen.Toggle(VIEW + "favoriteTgl").Tap();  // saved: the axe is a favourite
  ASSERT_TRUE(axe->favorite);
  // Taken before the store starts refusing writes, as the state to compare with at the end.
  const auto saved = SaveMgr::Instance()->LoadEquips();
  store->full = true;
  engine::LogCapture log;

  // This tap would remove the mark. The write fails, so the item, its star and the toggle all have
  // to go back to marked.
  screen.Toggle(VIEW + "favoriteTgl").Tap();
  EXPECT_EQ(screen.game.Toasts().front(), ItemView::FAVORITE_NOT_SAVED);
  EXPECT_TRUE(axe->favorite);
  EXPECT_TRUE(screen.Star(0));
  EXPECT_TRUE(screen.Toggle(VIEW + "favoriteTgl").IsOn()) << "the toggle shows the mark kept";

  // Moves to the sword, because the axe is still a favourite and would be refused before any write
  // was tried.
  screen.Entry(1).Tap();
  screen.game.Tap(SCREEN + "removeBtn");
  screen.game.Tap(DIALOG + "/card/ok");
  EXPECT_EQ(screen.game.Toasts().front(), InventoryCtr::REMOVE_NOT_SAVED);
  // Shared pointers compare by address, so this demands the same objects in the same order, not
  // equal copies.
  EXPECT_EQ(screen.inventory.items, (std::vector<std::shared_ptr<Item>>{sword, axe}));
  EXPECT_EQ(screen.Names(), (std::vector<std::string>{"手斧", "銅の剣"}));
  EXPECT_TRUE(log.Contains("database or disk is full"));

  store->full = false;
  auto now = SaveMgr::Instance()->LoadEquips();
  ASSERT_TRUE(now.has_value() && saved.has_value());
  ASSERT_EQ(now->size(), saved->size());
  // Equipment is saved oldest first, so the last element is the axe, whose mark was stored before
  // the failures.
  EXPECT_TRUE(now->back()->favorite) << "the save is as before the refused actions";
}

}  // namespace
}  // namespace tabiji
