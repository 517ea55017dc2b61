/*
 * Drives the place screen inside the full game with its shipped content: the menu, investing,
 * gathering, hiring, shopping and starting an adventure. Most tests open a facility through the
 * fixture, call the screen's tap methods or click its widgets, then compare the newest toast, the
 * live game state and the stored entries. A recording quest link stands between the screen and the
 * map, and a store that can refuse writes shows what happens when saving fails. The last test
 * leaves the recorder out and goes through the real map.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "adventure/AdventureData.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "data/Hire.h"
#include "data/Shop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/FailingStore.h"
#include "support/GameFixture.h"
#include "town/AdvDifficultTgl.h"
#include "town/Place.h"
#include "town/PlaceDetailBtn.h"
#include "town/PlaceInfoCtr.h"
#include "town/QuestCtr.h"
#include "town/QuestLink.h"
#include "ui/NortifyMgr.h"

namespace tabiji {
namespace {

using Kind = PlaceUnlock::Kind;
// Ends in a slash so that child names can be appended directly.
const std::string SCREEN = "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/";

// The quest map as the place screen sees it: what it was handed, and whether
// it holds an adventure.
class RecordingQuestLink : public QuestLink {
 public:
  // Once this is set the link reports a running adventure, so a second start is refused without
  // the test touching the running flag.
  std::optional<AdventureData> started;
  int openPlaces = 0;
  int moneyShown = 0;
  // Pretends that an adventure is under way while started stays empty, so a test can still tell
  // that nothing was handed over.
  bool running = false;
  bool IsAdventureRunning() const override { return running || started.has_value(); }
  void InstantiateAdventure(const AdventureData& advData) override { started = advData; }
  // Counts calls only; the flag passed in is not recorded.
  void ShowOpenPlaces(bool) override { ++openPlaces; }
  void ShowMoney() override { ++moneyShown; }
};

// A new game with the place screen at hand.
class PlaceScreenTest : public ::testing::Test {
 protected:
  // The fixture holds the same store under its base type. The test keeps the derived type so that
  // it can switch failures on later.
  PlaceScreenTest() : store_(std::make_shared<test::FailingStore>()), game_(store_) {
    // One frame lets the game start up before the screen's link to the map is replaced by the
    // recorder.
    game_.RunFrames(1);
    Screen().questLink = &quest_;
  }

  PlaceInfoCtr& Screen() { return *game_.Find(SCREEN).GetComponent<PlaceInfoCtr>(); }
  GameMgr& Game() { return *GameMgr::Instance(); }
  InventoryMgr& Inventory() { return *Game().inventoryMgr; }
  PartyMgr& Party() { return *Game().partyMgr; }
  Place& PlaceById(int32_t id) { return *DB::Instance()->FindPlace(id); }
  // Returns a reference into the loaded database, so tests set unlocked, val or point on the live
  // entry. An unknown id throws.
  PlaceUnlock& UnlockById(int32_t id) {
    for (PlaceUnlock& u : DB::Instance()->placeUnlocks) {
      if (u.id == id) return u;
    }
    throw std::runtime_error("no unlock " + std::to_string(id));
  }

  void Open(int32_t placeId) {
    Screen().Init(PlaceById(placeId));
    game_.RunFrames(1);
  }
  // Opens the place's facility of that kind and id as its menu entry would.
  void OpenFacility(int32_t placeId, Kind kind, int32_t val) {
    Open(placeId);
    // The entry is made by hand instead of being taken from the menu, so a test can also open an
    // id that no content has, such as 999.
    Screen().OpenEntry(PlaceUnlock(kind, val, ""));
    game_.RunFrames(1);
  }
  std::vector<engine::GameObject*> Live(const std::string& path) {
    std::vector<engine::GameObject*> live;
    for (const auto& child : game_.Find(path).Children()) {
      // After a rebuild the old rows may still be children awaiting destruction, and hidden
      // children are not shown to the player, so neither kind is counted.
      if (!child->IsDestroyPending() && child->ActiveSelf()) live.push_back(child.get());
    }
    return live;
  }
  std::vector<std::string> MenuTitles() {
    std::vector<std::string> titles;
    for (engine::GameObject* row : Live(SCREEN + "placeDetailBtnParent")) {
      titles.push_back(row->GetComponent<PlaceDetailBtn>()->title->Text());
    }
    return titles;
  }
  std::string Text(const engine::Ref<engine::Label>& label) { return label->Text(); }
  std::string Newest() {
    const std::vector<std::string> toasts = game_.Toasts();
    // Toasts come newest first. With none on screen the result is an empty string, which makes a
    // comparison fail instead of reading past the end.
    return toasts.empty() ? std::string() : toasts.front();
  }
  // Adds up the amounts inside the stacks, not the number of stacks; equipment fails the cast and
  // is passed over.
  int32_t MaterialCount() {
    int32_t sum = 0;
    for (const auto& item : Inventory().items) {
      if (auto ing = std::dynamic_pointer_cast<Ingredient>(item)) sum += ing->num;
    }
    return sum;
  }
  // An absent entry reads as JSON null, so comparisons with it fail normally instead of throwing.
  nlohmann::json Stored(std::string_view key) { return store_->Read(key).value_or(nullptr); }
  // Copies of equipment template 1 are added until the total reaches the count; what the new game
  // already holds is included, so fewer than count may be added.
  void AddEquipsUpTo(int32_t count) {
    const EquipBase* base = DB::Instance()->FindEquipBase(1);
    while (Inventory().EquipNum() < count) Inventory().Add(std::make_shared<Equip>(base));
  }

  std::shared_ptr<test::FailingStore> store_;
  test::GameFixture game_;
  RecordingQuestLink quest_;
};

TEST_F(PlaceScreenTest, TheMenuListsTheFixedEntriesThenTheFacilitiesLockedOrBought) {
  Open(1);
  // Place 1 has one facility, its gathering, not bought yet.
  EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"探索", "開拓", "? ? ?"}));
  // The name comes from the shipped content, so editing that content can fail this test.
  EXPECT_EQ(Text(Screen().placeName), "はじまりの草原");
  EXPECT_EQ(Text(Screen().havePointTxt), "0<sprite=2>");

  // A locked entry does nothing.
  game_.Find(SCREEN + "placeDetailBtnParent")
      .Children()[2]
      ->GetComponent<engine::Button>()
      ->Click();
  // Gives a wrongly opened panel a frame to appear before the checks.
  game_.RunFrames(1);
  EXPECT_TRUE(game_.Find(SCREEN + "placeDetailBtnParent").ActiveSelf());
  EXPECT_FALSE(game_.Find(SCREEN + "gatherPanel").ActiveSelf());

  // Place 2: gathering, then the shop, in kind order.
  UnlockById(7).unlocked = true;
  Open(2);
  // Only unlock 7 was bought, so the shop shows its title while the gathering before it keeps its
  // place as question marks.
  EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"探索", "開拓", "? ? ?", "森の防具屋"}));
}

TEST_F(PlaceScreenTest, APlaceDevelopedFromNothingToABoughtFacility) {
  Place& place = PlaceById(1);
  // Two points are one short of unlock 1, which costs 3, and exactly enough for unlock 2. The same
  // balance therefore serves for the refusal and then for the purchase that brings it to 0.
  place.point = 2;
  Open(1);
  ASSERT_TRUE(game_.Tap(SCREEN + "placeDetailBtnParent/placeDetailBtn"));  // the first: 探索
  game_.RunFrames(1);
  EXPECT_TRUE(game_.Find(SCREEN + "advPanel").ActiveSelf());
  // Leads back to the menu from the adventure panel as well, not only from the investment panel.
  Screen().InitFromInvestPanel();
  game_.RunFrames(1);
  game_.Find(SCREEN + "placeDetailBtnParent")
      .Children()
      .back()
      ->GetComponent<engine::Button>()
      ->Click();
  EXPECT_FALSE(game_.Find(SCREEN + "gatherPanel").ActiveSelf());
  Screen().OpenEntry(PlaceUnlock(Kind::Invest, 1, ""));
  game_.RunFrames(1);

  // Unlock 4 waits for the gathering (unlock 2): three entries, the first selected.
  ASSERT_EQ(Live(SCREEN + "invenstPanel/investList/investParent").size(), 3u);
  // Opening the panel selects the first entry by itself, so the confirm button acts on unlock 1
  // before anything is tapped.
  EXPECT_EQ(Screen().selectedInvest, &UnlockById(1));
  EXPECT_EQ(Text(Screen().investPoint), "3<sprite=2>");
  Screen().TapInvestOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::NOT_ENOUGH_POINT_INVEST);
  EXPECT_EQ(place.point, 2);

  // Index 1 is the second entry, unlock 2, the gathering.
  engine::GameObject* gatherEntry = Live(SCREEN + "invenstPanel/investList/investParent")[1];
  ASSERT_TRUE(gatherEntry->GetComponent<engine::Toggle>()->Tap());
  EXPECT_EQ(Screen().selectedInvest, &UnlockById(2));
  Screen().TapInvestOKBtn();
  game_.RunFrames(1);
  EXPECT_EQ(place.point, 0);
  EXPECT_TRUE(UnlockById(2).unlocked);
  EXPECT_EQ(Text(Screen().havePointTxt), "0<sprite=2>");
  // The stored entry must equal what the game would encode now, which shows that the purchase
  // saved itself. The literal key has to name the same entry as the constant.
  EXPECT_EQ(Stored(SaveMgr::PLACEPOINT).dump(),
            SaveMgr::Instance()->EncodeAll()["dd?tag=pp"].dump());
  EXPECT_EQ(Stored(SaveMgr::PLACEUNLOCK).dump(),
            SaveMgr::Instance()->EncodeAll()["dd?tag=pu"].dump());
  EXPECT_EQ(quest_.openPlaces, 0);  // not a place unlock
  // The list is rebuilt: the prerequisite of unlock 4 is met.
  EXPECT_EQ(Live(SCREEN + "invenstPanel/investList/investParent").size(), 4u);
  // Selects the bought unlock directly, with no toggle. The place has 0 points left, yet the
  // answer is that it is already unlocked, so that check comes before the one on points.
  Screen().SelectInvest(UnlockById(2), nullptr);
  Screen().TapInvestOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::ALREADY_UNLOCKED);

  // Back on the menu the facility has its title and opens its panel.
  Screen().InitFromInvestPanel();
  game_.RunFrames(1);
  EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"探索", "開拓", "草むらで採集"}));
  game_.Find(SCREEN + "placeDetailBtnParent")
      .Children()
      .back()
      ->GetComponent<engine::Button>()
      ->Click();
  game_.RunFrames(1);
  EXPECT_TRUE(game_.Find(SCREEN + "gatherPanel").ActiveSelf());
  // This is the id of the gathering facility, 1, not the id of the unlock that bought it, which is
  // 2.
  EXPECT_EQ(Screen().unlockId, 1);
  EXPECT_FALSE(Live(SCREEN + "gatherPanel/gatherParent").empty());

  // A place unlock opens its place on the map at once.
  place.point = 3;
  // The balance was set to the price of unlock 1, so the same purchase that was refused at 2
  // points now goes through.
  Screen().OpenEntry(PlaceUnlock(Kind::Invest, 1, ""));
  Screen().SelectInvest(UnlockById(1), nullptr);
  Screen().TapInvestOKBtn();
  EXPECT_TRUE(UnlockById(1).unlocked);
  EXPECT_EQ(quest_.openPlaces, 1);
}

TEST_F(PlaceScreenTest, AGatheringAtExactlyOnePointThenRefused) {
  UnlockById(2).unlocked = true;
  Place& place = PlaceById(1);
  place.point = 1;
  OpenFacility(1, Kind::Gather, 1);
  const int32_t before = MaterialCount();
  Screen().TapGatherOKBtn();
  EXPECT_EQ(place.point, 0);
  const int32_t gained = MaterialCount() - before;
  // A gathering yields 1 to 10 and a big success doubles it, so 20 is the most one tap can add.
  EXPECT_GE(gained, 1);
  EXPECT_LE(gained, 20);
  // Whether the draw is a big success is not fixed by this test, so either opening of the message
  // is accepted.
  EXPECT_TRUE(Newest().starts_with("入手:") ||
              Newest().starts_with("<color=\"orange\">大成功</color>:"))
      << Newest();
  EXPECT_EQ(Stored(SaveMgr::INGREDIENT).dump(),
            SaveMgr::Instance()->EncodeAll()["dd?tag=ig"].dump());
  EXPECT_EQ(Stored(SaveMgr::PLACEPOINT).dump(),
            SaveMgr::Instance()->EncodeAll()["dd?tag=pp"].dump());

  // The balance is now 0, so the second tap must leave both the materials and the points as they
  // were.
  Screen().TapGatherOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::NOT_ENOUGH_POINT);
  EXPECT_EQ(MaterialCount() - before, gained);
  EXPECT_EQ(place.point, 0);
}

TEST(GatherQuantity, DrawDropAndClamp) {
  struct Case {
    int32_t num, drop, draw, expected;
  };
  // The result is the sum of the three inputs held between 1 and 10: 1 + 0 - 1 = 0 becomes 1, 3 +
  // 2 + 1 gives 6, and 10 + 5 - 1 = 14 becomes 10.
  for (const Case& c : std::vector<Case>{
           {1, 0, -1, 1},  // 0 is lifted to 1
           {1, 0, 1, 2},
           {2, 0, 0, 2},
           {10, 5, 0, 10},  // capped before a big success doubles it
           {10, 5, -1, 10},
           {3, 2, 1, 6},
       }) {
    EXPECT_EQ(PlaceInfoCtr::GatherQuantity(c.num, c.drop, c.draw), c.expected)
        << c.num << " " << c.drop << " " << c.draw;
  }
}

TEST_F(PlaceScreenTest, SuccessBonusesOf91MakeEveryGatheringABigOne) {
  // Place 3: gathering 3 and its 採集のコツ, made worth 91.
  UnlockById(11).unlocked = true;
  UnlockById(14).unlocked = true;
  // Overwrites the bonus in the loaded content, so the outcome no longer depends on the draw.
  UnlockById(14).val = 91;
  Place& place = PlaceById(3);
  place.point = 8;
  OpenFacility(3, Kind::Gather, 3);
  // Eight taps spend the eight points, one each, and a run of eight makes it unlikely that luck
  // alone would pass.
  for (int i = 0; i < 8; ++i) {
    const int32_t before = MaterialCount();
    Screen().TapGatherOKBtn();
    EXPECT_TRUE(Newest().starts_with("<color=\"orange\">大成功</color>:")) << Newest();
    const int32_t gained = MaterialCount() - before;
    // A doubled amount is always even, and the smallest gathering of 1 doubles to 2.
    EXPECT_EQ(gained % 2, 0);
    EXPECT_GE(gained, 2);
  }
  EXPECT_EQ(place.point, 0);
}

TEST_F(PlaceScreenTest, AFullStackSpendsNoPoint) {
  UnlockById(2).unlocked = true;
  Place& place = PlaceById(1);
  place.point = 5;
  // Fills every material of the place's rank, so whichever one is drawn has no room left.
  for (const IngredientBase* base : DB::Instance()->FindIngredientByRank(place.rank)) {
    auto stack = std::make_shared<Ingredient>(base, 0);
    Inventory().Add(stack);
    Inventory().Add(std::make_shared<Ingredient>(base, InventoryMgr::MAX_INGREDIENT_NUM));
  }
  OpenFacility(1, Kind::Gather, 1);
  // Counted after the filling, so the comparison below covers the tap alone.
  const int32_t before = MaterialCount();
  Screen().TapGatherOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::MATERIAL_FULL);
  EXPECT_EQ(place.point, 5);
  EXPECT_EQ(MaterialCount(), before);
}

TEST_F(PlaceScreenTest, HiringAtThePriceAndAtTheRosterCeiling) {
  UnlockById(12).unlocked = true;
  OpenFacility(3, Kind::Hire, 1);
  EXPECT_EQ(Text(Screen().hirePrice), "50<sprite=0>");
  EXPECT_EQ(Text(Screen().hireDesc), "最大能力:2");
  EXPECT_EQ(Live(SCREEN + "hirePanel/hireParent").size(), 5u);

  // One below the price of 50: the hire is refused and the 49 stays.
  Game().money = 49;
  const size_t before = Party().players.size();
  Screen().TapHireOkBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::NOT_ENOUGH_MONEY);
  EXPECT_EQ(Party().players.size(), before);
  EXPECT_EQ(Game().money, 49);

  Game().money = 50;
  Screen().TapHireOkBtn();
  EXPECT_EQ(Game().money, 0);
  ASSERT_EQ(Party().players.size(), before + 1);
  const Player& recruit = *Party().players.back();
  EXPECT_EQ(recruit.position, 0);  // in the roster, not the party
  EXPECT_FALSE(recruit.name.empty());
  EXPECT_EQ(Newest(), "雇用:" + std::string(recruit.job->name));
  // The refused attempt before did not refresh the money display; only the paid hire did.
  EXPECT_EQ(quest_.moneyShown, 1);
  EXPECT_EQ(Stored(SaveMgr::PLAYERS).size(), before + 1);
  EXPECT_EQ(Stored(SaveMgr::MONEY), 0);

  // 30 players hire a 31st; 31 are refused.
  Game().money = 100000;
  // The limit of 40 tries keeps a hire that is refused for some other reason from looping for
  // ever; the assertion after the loop then reports it.
  for (int tries = 0;
       tries < 40 && Party().players.size() < static_cast<size_t>(PartyMgr::MAXPLAYERNUM);
       ++tries) {
    Screen().TapHireOkBtn();
  }
  ASSERT_EQ(Party().players.size(), static_cast<size_t>(PartyMgr::MAXPLAYERNUM));
  // The ceiling can be passed by one: a roster of exactly MAXPLAYERNUM still hires, and the
  // refusal starts above it.
  Screen().TapHireOkBtn();
  EXPECT_EQ(Party().players.size(), static_cast<size_t>(PartyMgr::MAXPLAYERNUM + 1));
  // Taken after the last accepted hire, to show that the refused one costs nothing.
  const int32_t money = Game().money;
  Screen().TapHireOkBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::MAX_PLAYERS);
  EXPECT_EQ(Party().players.size(), static_cast<size_t>(PartyMgr::MAXPLAYERNUM + 1));
  EXPECT_EQ(Game().money, money);
}

TEST_F(PlaceScreenTest, TwoPurchasesOfOneShopEntryAreTwoItems) {
  UnlockById(7).unlocked = true;
  OpenFacility(2, Kind::Shop, 1);
  // Opening the shop selects a ware without a tap; the rest of the test buys that one.
  ASSERT_NE(Screen().selectedShopItem, nullptr);
  const Shop& ware = *Screen().selectedShopItem;
  EXPECT_EQ(Text(Screen().shopDesc),
            ware.equip->ToStringName() + " Price:" + std::to_string(ware.price));

  // Exactly enough for two, so the money ends at 0 and the third attempt further down must fail on
  // price.
  Game().money = ware.price * 2;
  const int32_t equips = Inventory().EquipNum();
  Screen().TapShopOkBtn();
  Screen().TapShopOkBtn();
  EXPECT_EQ(Game().money, 0);
  ASSERT_EQ(Inventory().EquipNum(), equips + 2);
  // New items go to the end of the inventory, so the last two are the two purchases.
  auto first = std::dynamic_pointer_cast<Equip>(Inventory().items[Inventory().items.size() - 2]);
  auto second = std::dynamic_pointer_cast<Equip>(Inventory().items.back());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // The bought piece is not the shop's own object either, though both purchases have equal status
  // values. Sharing one object would let a change to one piece alter the others.
  EXPECT_NE(first.get(), ware.equip.get());
  EXPECT_EQ(first->TotalStatus().ToString(), second->TotalStatus().ToString());
  EXPECT_EQ(Newest(), "購入:" + second->ToStringName());
  EXPECT_EQ(Stored(SaveMgr::EQUIP).size(), static_cast<size_t>(equips + 2));

  Screen().TapShopOkBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::SHOP_NOT_ENOUGH_MONEY);
  EXPECT_EQ(Inventory().EquipNum(), equips + 2);
}

TEST_F(PlaceScreenTest, TheSetUpShowsLengthsPowersAndClearMarks) {
  EXPECT_EQ(PlaceInfoCtr::FormatClearTime(30), "00:30:00");
  EXPECT_EQ(PlaceInfoCtr::FormatClearTime(90), "01:30:00");
  // The argument is in minutes: 25 * 60 is one day and one hour, and only the hour is printed.
  EXPECT_EQ(PlaceInfoCtr::FormatClearTime(25 * 60), "01:00:00");  // days are not shown

  // Marks place 1 as cleared at difficulty 2. Difficulties count from 1, so the second of the
  // three marks below is the one that is set.
  Game().cleardDataList.push_back(ClearData{1, {2}});
  OpenFacility(1, Kind::Adv, 1);
  // Place 1 takes 5 minutes.
  EXPECT_EQ(Text(Screen().advTimeTxt), "00:05:00");
  // The three lengths are the place's 5 minutes times 1, 2 and 3.
  EXPECT_EQ(Text(Screen().advTime2Txt), "00:10:00");
  EXPECT_EQ(Text(Screen().advTime3Txt), "00:15:00");
  for (const auto& label : Screen().advPowerTxts) EXPECT_TRUE(Text(label).starts_with("戦闘力:"));
  std::vector<bool> marks;
  for (const auto& tgl : Screen().advDifficultyTgls) marks.push_back(tgl->isCleared->ActiveSelf());
  EXPECT_EQ(marks, (std::vector<bool>{false, true, false}));
}

TEST_F(PlaceScreenTest, TheStartChecksInOrderAndAtOneHundredPieces) {
  OpenFacility(1, Kind::Adv, 1);
  // Position 0 means outside the party. The old positions are kept so that the party can be put
  // back exactly.
  std::vector<int32_t> positions;
  for (const auto& p : Party().players) {
    positions.push_back(p->position);
    p->position = 0;
  }
  // All three obstacles are present at once and are then removed one by one, so each message shows
  // which check comes first: the party, then the running adventure, then the equipment count.
  quest_.running = true;
  // One piece over the limit is refused; the same start goes through further down with exactly
  // MAX_EQUIP_NUM.
  AddEquipsUpTo(InventoryMgr::MAX_EQUIP_NUM + 1);
  Screen().TapAdvOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::NO_PARTY);
  for (size_t i = 0; i < positions.size(); ++i) Party().players[i]->position = positions[i];
  Screen().TapAdvOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::ADVENTURE_RUNNING);
  quest_.running = false;
  Screen().TapAdvOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::TOO_MANY_EQUIPS);
  EXPECT_FALSE(quest_.started.has_value());
  EXPECT_FALSE(store_->Exists(SaveMgr::ADVENTURE));

  // Removes the piece added last. The assertion that follows confirms that it was equipment and
  // that the count is now on the limit.
  Inventory().items.pop_back();
  ASSERT_EQ(Inventory().EquipNum(), InventoryMgr::MAX_EQUIP_NUM);
  // From here the choice is made through the real widgets: the toggle named 3 sets the difficulty
  // and the one named 2 the time multiplier, as the recorded data shows.
  ASSERT_TRUE(
      game_.Find(SCREEN + "advPanel/advDifficultyTgls/3").GetComponent<engine::Toggle>()->Tap());
  ASSERT_TRUE(game_.Find(SCREEN + "advPanel/advTimeTgls/2").GetComponent<engine::Toggle>()->Tap());
  ASSERT_TRUE(game_.Tap(SCREEN + "advPanel/okBtn"));
  ASSERT_TRUE(quest_.started.has_value());
  EXPECT_EQ(quest_.started->place, &PlaceById(1));
  EXPECT_EQ(quest_.started->difficulty, 3);
  EXPECT_EQ(quest_.started->timeMulti, 2);
  // Running frames does not move the fake clock, so the start time can be compared exactly.
  EXPECT_EQ(quest_.started->startTime, game_.Clock().Now());
  EXPECT_TRUE(store_->Exists(SaveMgr::ADVENTURE));

  // The running flag is still false; the refusal comes from the adventure the recorder now holds.
  Screen().TapAdvOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::ADVENTURE_RUNNING);
}

// Each action, done while the disk is full: nothing changes, in memory or in
// the store, and the player is asked to save again.
TEST_F(PlaceScreenTest, AnActionWhoseSaveFailsLeavesStoreAndGameUnchanged) {
  UnlockById(12).unlocked = true;
  UnlockById(7).unlocked = true;
  UnlockById(2).unlocked = true;
  SaveMgr::Instance()->SaveAll();
  // Money and points are ample for every action below, so the failing write is the only thing that
  // can stop them.
  Game().money = 1000;
  PlaceById(1).point = 5;
  SaveMgr::Instance()->SaveAll();
  // Encodes the whole game state as text per key, so a change anywhere in the saved state shows up
  // in the comparison.
  const auto snapshot = [this] {
    std::map<std::string, std::string> all;
    for (const auto& [key, value] : SaveMgr::Instance()->EncodeAll()) all[key] = value.dump();
    return all;
  };
  const auto stored = [this] {
    std::map<std::string, std::string> all;
    for (const auto& [key, value] : SaveMgr::Instance()->EncodeAll()) {
      // Reads the same keys as the snapshot; an entry missing from the store appears as null and
      // so differs from a real value.
      all[key] = store_->Read(key).value_or(nullptr).dump();
    }
    return all;
  };
  const std::map<std::string, std::string> before = snapshot();
  // Store and game must agree before the failures start, or the later comparisons would prove
  // nothing.
  ASSERT_EQ(stored(), before);
  const size_t items = Inventory().items.size();
  store_->full = true;

  struct Action {
    const char* name;
    int32_t place;
    Kind kind;
    int32_t val;
    // A pointer to the screen's tap method, so the five actions can share one loop.
    void (PlaceInfoCtr::*tap)();
  };
  for (const Action& a : std::vector<Action>{
           {"gather", 1, Kind::Gather, 1, &PlaceInfoCtr::TapGatherOKBtn},
           {"hire", 3, Kind::Hire, 1, &PlaceInfoCtr::TapHireOkBtn},
           {"shop", 2, Kind::Shop, 1, &PlaceInfoCtr::TapShopOkBtn},
           {"invest", 1, Kind::Invest, 1, &PlaceInfoCtr::TapInvestOKBtn},
           {"start", 1, Kind::Adv, 1, &PlaceInfoCtr::TapAdvOKBtn},
       }) {
    // Every round opens its facility afresh. For investing, this selects unlock 1, whose cost of 3
    // is within the 5 points.
    OpenFacility(a.place, a.kind, a.val);
    (Screen().*a.tap)();
    // A frame passes before the checks, so a change that only takes effect on the next tick is
    // caught as well.
    game_.RunFrames(1);
    EXPECT_EQ(snapshot(), before) << a.name;
    EXPECT_EQ(stored(), before) << a.name;
    EXPECT_EQ(Inventory().items.size(), items) << a.name;
    EXPECT_TRUE(NortifyMgr::Instance()->confirmPanel->ActiveSelf()) << a.name;
    // Closed by hand so that the next action has to open the dialog itself for its check to pass.
    NortifyMgr::Instance()->confirmPanel->SetActive(false);
  }
  // The start was among the actions, yet the map must not have received the adventure, because its
  // save failed.
  EXPECT_FALSE(quest_.started.has_value());
  EXPECT_FALSE(store_->Exists(SaveMgr::ADVENTURE));
}

// Content that names what is not there, or sells for nothing.
TEST_F(PlaceScreenTest, BrokenFacilitiesSpendNothing) {
  Place& place = PlaceById(1);
  // With points in hand, the refusal can only be due to the unknown gathering id.
  place.point = 3;
  OpenFacility(1, Kind::Gather, 999);
  Screen().TapGatherOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::UNAVAILABLE);
  EXPECT_EQ(place.point, 3);

  Game().money = 500;
  OpenFacility(3, Kind::Hire, 999);
  Screen().TapHireOkBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::UNAVAILABLE);
  // The list is offered as const, so the cast is needed to edit the loaded rows. A price of 0 must
  // be refused, not treated as a free hire.
  for (Hire& hire : const_cast<std::vector<Hire>&>(DB::Instance()->AllHires())) hire.price = 0;
  OpenFacility(3, Kind::Hire, 1);
  const size_t roster = Party().players.size();
  Screen().TapHireOkBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::UNAVAILABLE);
  EXPECT_EQ(Party().players.size(), roster);

  OpenFacility(2, Kind::Shop, 999);
  // An unknown shop leaves nothing selected, and the tap after it has to cope with the null
  // pointer.
  EXPECT_EQ(Screen().selectedShopItem, nullptr);
  Screen().TapShopOkBtn();
  // Subtracting a price of -5 would raise the money from 500 to 505, which the check on 500 below
  // would catch.
  for (Shop& ware : const_cast<std::vector<Shop>&>(DB::Instance()->AllShops())) ware.price = -5;
  OpenFacility(2, Kind::Shop, 1);
  EXPECT_TRUE(Live(SCREEN + "shopPanel/shopList/shopParent").empty());
  Screen().TapShopOkBtn();
  EXPECT_EQ(Game().money, 500);

  // A cost of -4 is covered by any balance and would raise the 3 points to 7, so it has to be
  // refused as unavailable.
  UnlockById(1).point = -4;
  OpenFacility(1, Kind::Invest, 1);
  Screen().TapInvestOKBtn();
  EXPECT_EQ(Newest(), PlaceInfoCtr::UNAVAILABLE);
  EXPECT_FALSE(UnlockById(1).unlocked);
  EXPECT_EQ(place.point, 3);
}

}  // namespace
}  // namespace tabiji

namespace tabiji {
namespace {

// The whole road on the real quest map: its place row opens the place screen,
// whose set-up starts an adventure that the map then holds.
TEST(PlaceScreenOnTheMap, TheSetUpStartsAnAdventureOnTheMap) {
  // No recorder is installed here, so the screen talks to the real quest controller.
  test::GameFixture game;
  game.RunFrames(2);
  ASSERT_TRUE(game.Tap("Canvas/MenuCtr/menuPanels/quest/map/placeParent/place1"));
  game.RunFrames(1);
  ASSERT_TRUE(game.Tap(SCREEN + "placeDetailBtnParent/placeDetailBtn"));
  game.RunFrames(1);
  ASSERT_TRUE(game.Tap(SCREEN + "advPanel/okBtn"));
  game.RunFrames(1);
  // Read from the quest controller itself, which shows that the adventure arrived on the map as
  // well as in the store.
  ASSERT_TRUE(QuestCtr::Instance()->currentAdv);
  EXPECT_TRUE(game.Store()->Exists(SaveMgr::ADVENTURE));
  // The button still reacts while an adventure runs; the refusal comes as a toast, not as a
  // disabled button.
  ASSERT_TRUE(game.Tap(SCREEN + "advPanel/okBtn"));
  EXPECT_EQ(game.Toasts().front(), PlaceInfoCtr::ADVENTURE_RUNNING);
}

}  // namespace
}  // namespace tabiji
