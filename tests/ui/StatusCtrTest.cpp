/*
 * Drives the status screen of a whole running game the way a player would, by tapping scene
 * objects, and checks both the labels on screen and the player data behind them. StatusScreen
 * starts the game, opens the tab and offers the taps and lookups that the tests share. Tests about
 * saving keep one store alive while a first game is torn down and a second one starts on it, so
 * that what the second shows must have come from the save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "adventure/AdventureData.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/FailingStore.h"
#include "support/GameFixture.h"
#include "support/SaveProbe.h"
#include "town/QuestCtr.h"
#include "ui/ImageMgr.h"
#include "ui/ItemView.h"
#include "ui/StatusCtr.h"

namespace tabiji {
namespace {

// The paths end in a slash so that child names can be appended directly; the tests also pass them
// as they are to Find and Shown.
const std::string SCREEN = "Canvas/MenuCtr/menuPanels/status/";
const std::string PICKER = SCREEN + "itemView/";
const std::string CHOOSER = SCREEN + "tacticsPlayerSelectPanel/";

// The game with the status tab open, and what its player sees and taps.
struct StatusScreen {
  // Declared before the two references on purpose: members are initialised in declaration order,
  // and party and inventory are taken from the GameMgr instance once the fixture has been
  // constructed.
  test::GameFixture game;
  PartyMgr& party;
  InventoryMgr& inventory;

  explicit StatusScreen(std::shared_ptr<engine::SaveStore> store = nullptr)
      : game(std::move(store)),
        party(*GameMgr::Instance()->partyMgr),
        inventory(*GameMgr::Instance()->inventoryMgr) {
    game.RunFrames(1);
    OpenTab();
  }

  // Goes by way of the inventory tab so that the status tab is entered afresh even when it is the
  // one already open. Tests call it again after changing players directly, because the roster
  // order is checked against a newly opened tab.
  void OpenTab() {
    game.Find("Canvas/MenuCtr/menuTgls/inventory").GetComponent<engine::Toggle>()->Tap();
    game.Find("Canvas/MenuCtr/menuTgls/status").GetComponent<engine::Toggle>()->Tap();
    game.RunFrames(1);
  }

  // Leaves out children already marked for destruction. After a list is rebuilt the old entries
  // can still hang under the parent until the frame ends, and counting them would shift every
  // index the tests use. The pointers are not owning, so fetch them again after a tap that may
  // rebuild the list.
  std::vector<engine::GameObject*> Live(const std::string& path) {
    std::vector<engine::GameObject*> out;
    for (const auto& child : game.Find(path).Children()) {
      if (!child->IsDestroyPending()) out.push_back(child.get());
    }
    return out;
  }
  std::string Text(engine::GameObject* object, const char* part) {
    return object->Find(part)->GetComponent<engine::Label>()->Text();
  }
  // The roster's names, in display order.
  std::vector<std::string> Roster() {
    std::vector<std::string> names;
    for (engine::GameObject* entry : Live(SCREEN + "playerParent"))
      names.push_back(Text(entry, "nameTxt"));
    return names;
  }
  // The index counts in display order, not in the order of party.players; at() throws when the
  // roster is shorter than that.
  void Select(size_t i) {
    Live(SCREEN + "playerParent").at(i)->GetComponent<engine::Toggle>()->Tap();
  }
  std::shared_ptr<Player> Selected() {
    return game.Find(SCREEN).GetComponent<StatusCtr>()->CurrentPlayer();
  }
  // Gives null for a name that is not in the party list, so a test that dereferences the result
  // relies on the adventurer being there.
  std::shared_ptr<Player> Named(const std::string& name) {
    for (const auto& p : party.players)
      if (p->name == name) return p;
    return nullptr;
  }
  // The slot of `bp` (slots follow the heading, in body-part order).
  engine::GameObject* Slot(Bodypart bp) {
    // Child 0 of the column is the heading, so Bodypart::right, whose value is 0, is child 1, and
    // head, whose value is 2, is child 3.
    return Live(SCREEN + "rightPanelParent").at(1 + static_cast<size_t>(bp));
  }
  std::string SlotName(Bodypart bp) { return Text(Slot(bp), "ItemIcon/equipNameTxt"); }
  std::string LastToast() {
    const auto toasts = game.Toasts();
    // The newest toast is expected at the front, which is how the party test can read two
    // different refusals one after the other. No toast at all gives an empty string, which then
    // fails the comparison with a message.
    return toasts.empty() ? "" : toasts.front();
  }
  bool Shown(const std::string& path) { return game.Find(path).ActiveInHierarchy(); }
  std::vector<engine::GameObject*> Picks() { return Live(PICKER + "itemTglParent"); }

  std::shared_ptr<Equip> Hold(int32_t templateId) {
    auto equip = std::make_shared<Equip>(DB::Instance()->FindEquipBase(templateId));
    inventory.Add(equip);
    SaveMgr::Instance()->SaveEquips();
    return equip;
  }
  void TapPosition(int position) {
    game.Tap(SCREEN + "tacticsPlayerBtns/pos" + std::to_string(position));
  }
};

// Slots are tapped through the scene object, found by its place under the column.
bool TapSlot(StatusScreen& s, Bodypart bp) {
  engine::GameObject* slot = s.Slot(bp);
  auto* button = slot->GetComponent<engine::Button>();
  return button != nullptr && button->Click();
}

// All five start in roster order. The experience lifts ターラ above the rest, but the list keeps its
// old order until the tab is reopened, so index 2 is still ヒート. Reopening moves him to index 3,
// which shows that the selection follows the adventurer and not the index.
TEST(StatusCtrTest, TheRosterListsEveryoneByLevelAndKeepsTheSelectedAdventurer) {
  StatusScreen s;
  ASSERT_EQ(s.Roster(),
            (std::vector<std::string>{"セリス", "アルス", "ヒート", "ターラ", "シオン"}));
  EXPECT_EQ(s.Selected()->name, "セリス");
  s.Named("ターラ")->AddExp(100000);
  s.Select(2);
  ASSERT_EQ(s.Selected()->name, "ヒート");
  s.OpenTab();
  // Stronger first, equal levels in roster order; the selection stays on its adventurer.
  EXPECT_EQ(s.Roster(),
            (std::vector<std::string>{"ターラ", "セリス", "アルス", "ヒート", "シオン"}));
  EXPECT_EQ(s.Selected()->name, "ヒート");
  EXPECT_EQ(s.Text(s.Live(SCREEN + "playerParent")[0], "partyPositionTxt"), "P4");

  const auto& p = *s.Selected();
  EXPECT_EQ(s.game.LabelText(SCREEN + "infoTxt"), p.name + " " + std::string(p.job->name));
  EXPECT_EQ(s.game.LabelText(SCREEN + "statusTxts/HP"), std::to_string(p.TotalStatus().Hp()));
  EXPECT_EQ(s.game.LabelText(SCREEN + "statsTxts/hit"),
            std::to_string(p.TotalStatus().Hit()) + "%");
}

TEST(StatusCtrTest, EmptySlotsShowTheirNamesOnTheNeutralFrameAndUnlearnedSkillsTheirLevel) {
  StatusScreen s;
  const char* names[] = {"right", "left", "head", "chest", "leg", "acc"};
  for (Bodypart bp : Player::BODYPARTS) {
    EXPECT_EQ(s.SlotName(bp), names[static_cast<int>(bp)]);
    EXPECT_FALSE(s.Slot(bp)->Find("ItemIcon/image")->ActiveSelf());
    EXPECT_EQ(s.Slot(bp)->Find("ItemIcon/bg")->GetComponent<engine::Image>()->GetSprite(),
              ImageMgr::Instance()->BG(0));
  }
  // セリス is level 1; the knight's second skill comes at level 5.
  std::vector<std::string> rows;
  // Rows without a nameTxt are not skills and are passed over, so rows[0] is the first skill and
  // rows[1] the second. Each is kept as name|description, which lets one comparison check both
  // labels.
  for (engine::GameObject* row : s.Live(SCREEN + "skillParent")) {
    if (row->Find("nameTxt") != nullptr)
      rows.push_back(s.Text(row, "nameTxt") + "|" + s.Text(row, "descriptionTxt"));
  }
  ASSERT_GE(rows.size(), 2u);
  // Only the part before the bar is compared here, since a learned skill's description comes from
  // the content tables.
  EXPECT_EQ(rows[0].substr(0, rows[0].find('|')), s.Selected()->job->skills[0]->name);
  EXPECT_EQ(rows[1], "未習得|習得Lv:5");
}

TEST(StatusCtrTest, ASlotIsEquippedThroughThePickerAndAutomaticallyAndOutlivesARestart) {
  // The test holds its own pointer to the store, so the in-memory database survives the end of
  // each StatusScreen. The inner scopes end one game before the next begins, as the managers are
  // reached through a single Instance().
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  std::string worn;
  {
    StatusScreen s(store);
    EXPECT_FALSE(s.Shown(PICKER));
    ASSERT_TRUE(TapSlot(s, Bodypart::right));
    ASSERT_TRUE(s.Shown(PICKER));
    ASSERT_FALSE(s.Picks().empty());
    worn = s.Text(s.Picks()[0], "ItemIcon/equipNameTxt");
    // No pick is tapped beforehand, so this also checks that the picker opens with its first entry
    // chosen: the name read from Picks()[0] must be the one that ends up in the slot.
    ASSERT_TRUE(s.game.Tap(PICKER + "equipBtn"));
    EXPECT_FALSE(s.Shown(PICKER));
    EXPECT_EQ(s.SlotName(Bodypart::right), worn);
    EXPECT_TRUE(s.Slot(Bodypart::right)->Find("ItemIcon/image")->ActiveSelf());

    // Automatic equipping fills the other adventurer's slots from what nobody wears.
    s.Select(1);
    ASSERT_TRUE(s.game.Tap(SCREEN + "autoEquipBtn"));
    EXPECT_NE(s.Selected()->FindEquipped(Bodypart::right), nullptr);
    // Automatic equipping for アルス must not take the piece that セリス already wears.
    EXPECT_EQ(s.Named("セリス")->FindEquipped(Bodypart::right)->ToStringName(), worn);
  }
  {
    StatusScreen again(store);
    EXPECT_EQ(again.SlotName(Bodypart::right), worn);
    EXPECT_NE(again.Named("アルス")->FindEquipped(Bodypart::right), nullptr);

    // A new game selects the first in the roster, セリス, so it is her equipment that comes off. The
    // third game then checks that the removal was saved too.
    again.game.Tap(SCREEN + "allRemoveBtn");
    EXPECT_EQ(again.SlotName(Bodypart::right), "right");
  }
  StatusScreen third(store);
  EXPECT_EQ(third.Named("セリス")->FindEquipped(Bodypart::right), nullptr);
}

TEST(StatusCtrTest, ASlotThatNothingFitsSaysSoAndChangesNothing) {
  StatusScreen s;
  // A copy, not a reference, so that it still holds the old state when it is compared after the
  // taps.
  const auto before = s.Selected()->equipDict;
  // Nothing of the starting equipment goes on the head.
  ASSERT_TRUE(TapSlot(s, Bodypart::head));
  // Compares the whole toast list, so a second message would fail the test as well.
  EXPECT_EQ(s.game.Toasts(), std::vector<std::string>{std::string(StatusCtr::NOTHING_FITS)});
  EXPECT_FALSE(s.Shown(PICKER));
  EXPECT_EQ(s.Selected()->equipDict, before);

  // An item handed in for a slot it does not fit is refused the same way.
  auto& ctr = *s.game.Find(SCREEN).GetComponent<StatusCtr>();
  // Sets the slot and calls the handler directly, going past the picker, to check that the handler
  // itself compares the item with the slot.
  ctr.currentBodypart = Bodypart::acc;
  ctr.TapEquipBtn(std::dynamic_pointer_cast<Equip>(s.inventory.items.front()));
  EXPECT_EQ(s.Selected()->equipDict, before);
}

TEST(StatusCtrTest, DismissalIsRefusedForPartyMembersAndTheLastOneAndKeepsTheItems) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  {
    StatusScreen s(store);
    s.Select(4);
    ASSERT_EQ(s.Selected()->name, "シオン");
    // シオン has to wear something before the dismissal; otherwise the later checks, that the item
    // count is unchanged and that nobody wears the items, would hold trivially. The count is taken
    // after equipping for the same reason.
    ASSERT_TRUE(s.game.Tap(SCREEN + "autoEquipBtn"));
    const auto items = s.inventory.items.size();
    s.game.Tap(SCREEN + "dismissBtn");
    EXPECT_EQ(s.LastToast(), StatusCtr::IN_PARTY_REFUSED);
    EXPECT_FALSE(s.Shown(test::CONFIRM_PANEL));

    s.TapPosition(5);  // a filled position empties at once
    // Position 0 means outside the party, which is what makes the second tap on dismiss reach the
    // confirmation.
    EXPECT_EQ(s.Named("シオン")->position, 0);
    s.game.Tap(SCREEN + "dismissBtn");
    ASSERT_TRUE(s.Shown(test::CONFIRM_PANEL));
    EXPECT_EQ(s.game.LabelText(test::CONFIRM_TEXT), "シオン Lv:1を解雇しますか?");
    ASSERT_TRUE(s.game.Tap(test::CONFIRM_OK));
    EXPECT_EQ(s.Roster(), (std::vector<std::string>{"セリス", "アルス", "ヒート", "ターラ"}));
    // The one above the dismissed adventurer is selected.
    EXPECT_EQ(s.Selected()->name, "ターラ");
    EXPECT_EQ(s.inventory.items.size(), items);
    for (const auto& item : s.inventory.items) {
      if (auto e = std::dynamic_pointer_cast<Equip>(item)) {
        EXPECT_EQ(s.party.WhoEquipped(*e), nullptr);
      }
    }
  }
  StatusScreen again(store);
  EXPECT_EQ(again.Roster().size(), 4u);

  // Cuts the list to one adventurer and takes that one out of the party, so that the refusal for
  // party members cannot answer first and only the rule about the last one is left to apply.
  again.party.players.resize(1);
  again.party.players[0]->RemoveParty();
  again.OpenTab();
  again.game.Tap(SCREEN + "dismissBtn");
  EXPECT_EQ(again.LastToast(), StatusCtr::LAST_ONE_REFUSED);
  EXPECT_EQ(again.party.players.size(), 1u);
}

TEST(StatusCtrTest, PartyPositionsEmptyAtOnceAndFillFromTheChooser) {
  auto store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  {
    StatusScreen s(store);
    s.TapPosition(2);
    EXPECT_EQ(s.Named("アルス")->position, 0);
    EXPECT_FALSE(s.Shown(SCREEN + "tacticsPlayerBtns/pos2/playerParent"));
    EXPECT_TRUE(s.Shown(SCREEN + "tacticsPlayerBtns/pos2/nonPlayerParent"));
    // Frees a second adventurer as well. The next tap finds position 2 empty and opens the chooser
    // with アルス and ヒート, in roster order; taking the second one puts ヒート in 2 although he came from
    // 3.
    s.TapPosition(3);
    s.TapPosition(2);
    ASSERT_TRUE(s.Shown(CHOOSER));
    const auto candidates = s.Live(CHOOSER + "tacticsPlayerSelectParent");
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(s.Text(candidates[0], "nameTxt"), "アルス");
    EXPECT_EQ(s.Text(candidates[1], "lvTxt"), "Lv:1");
    ASSERT_TRUE(candidates[1]->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(s.Shown(CHOOSER));
    EXPECT_EQ(s.Named("ヒート")->position, 2);
    EXPECT_EQ(s.game.LabelText(SCREEN + "tacticsPlayerBtns/pos2/playerParent/desc"),
              "ヒート\nLv 1");
  }
  StatusScreen again(store);
  EXPECT_EQ(again.Named("ヒート")->position, 2);
  EXPECT_EQ(again.Named("アルス")->position, 0);

  // Five members already (two share a position in a damaged save): no sixth.
  again.Named("アルス")->SetPosition(1);
  // Position 3 is empty, so the tap would normally open the chooser. But セリス and アルス share 1, and
  // ヒート, ターラ and シオン hold 2, 4 and 5: that makes five members, so the limit has to count members
  // and not filled positions.
  again.TapPosition(3);
  EXPECT_EQ(again.LastToast(), StatusCtr::PARTY_FULL_REFUSED);
  EXPECT_FALSE(again.Shown(CHOOSER));

  // While an adventure runs, the party stays as it is.
  QuestCtr::Instance()->InstantiateAdventure(
      AdventureData(DB::Instance()->FindPlace(1), again.game.Clock().Now(), 1, 1));
  // Position 1 is filled, so without the running adventure this tap would empty it at once.
  again.TapPosition(1);
  EXPECT_EQ(again.LastToast(), StatusCtr::ADVENTURING_REFUSED);
  EXPECT_EQ(again.Named("セリス")->position, 1);
}

TEST(StatusCtrTest, AChangeThatCannotBeSavedIsUndone) {
  auto store = std::make_shared<test::FailingStore>();
  StatusScreen s(store);
  // Switched on only after the game has started, so that the start-up itself can save and just the
  // changes below fail.
  store->full = true;
  ASSERT_TRUE(s.game.Tap(SCREEN + "autoEquipBtn"));
  EXPECT_EQ(s.LastToast(), StatusCtr::SAVE_FAILED);
  // The undo has to reach both the player data and the screen; the slot is back to showing its own
  // name.
  EXPECT_TRUE(s.Selected()->equipDict.empty());
  EXPECT_EQ(s.SlotName(Bodypart::right), "right");

  s.TapPosition(5);
  // The same holds for a party change: シオン keeps position 5, and the button still shows its filled
  // side.
  EXPECT_EQ(s.Named("シオン")->position, 5);
  EXPECT_TRUE(s.Shown(SCREEN + "tacticsPlayerBtns/pos5/playerParent"));
}

}  // namespace
}  // namespace tabiji
