#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "town/IPlaceScreen.h"
#include "town/PlaceUnlock.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

namespace tabiji {

class AdvDifficultTgl;
class AdvTimeTgl;
class Gather;
class Hire;
class Place;
class QuestLink;
class SaveMgr;
class Shop;

// The place screen: a place's menu (探索, 開拓 and its facilities), its points,
// and one panel per activity: the adventure set-up, the development list, and
// the gathering, hiring and shop facilities. Refusals are toasts that change
// nothing. Every action saves what it changed as one action; when the save
// fails, the game goes back to what the save holds and the player is told,
// with a retry of the action.
//
// Templates: a menu entry is a root with a PlaceDetailBtn and a Button; a
// development entry and a job preview a root (with a Toggle for the former)
// and a CommonIcon; a material preview a root with a Button and an ItemIcon; a
// shop entry a root with a Toggle and an ItemIcon.
class PlaceInfoCtr : public engine::Component, public IPlaceScreen {
 public:
  static constexpr std::string_view NOT_ENOUGH_POINT = "<sprite=2>が足りません";
  static constexpr std::string_view NOT_ENOUGH_POINT_INVEST =
      "<sprite=2>が足りません\n探索で入手可能";
  static constexpr std::string_view NOT_ENOUGH_MONEY = "<sprite=0>が足りません";
  static constexpr std::string_view SHOP_NOT_ENOUGH_MONEY = "Not enough money";
  static constexpr std::string_view MAX_PLAYERS = "仲間の数が最大です";
  static constexpr std::string_view NO_PARTY = "最低一人必要";
  static constexpr std::string_view ADVENTURE_RUNNING = "探索中には別の探索ができません";
  static constexpr std::string_view TOO_MANY_EQUIPS = "装備品の所持数が限界を超えています";
  static constexpr std::string_view ALREADY_UNLOCKED = "開放済みです";
  static constexpr std::string_view UNLOCKED = "開放済み";
  static constexpr std::string_view LOCKED_ENTRY = "? ? ?";
  // A facility or offer the content broke (an unknown id, a price below 1).
  static constexpr std::string_view UNAVAILABLE = "現在利用できません";
  static constexpr std::string_view MATERIAL_FULL = "素材の所持数が上限です";

  engine::Ref<engine::GameObject> mapPanel;
  engine::Ref<engine::GameObject> advPanel;
  engine::Ref<engine::GameObject> invenstPanel;
  engine::Ref<engine::GameObject> gatherPanel;
  engine::Ref<engine::GameObject> shopPanel;
  engine::Ref<engine::GameObject> hirePanel;
  engine::Template placeDetailBtnPrefab;
  engine::Ref<engine::GameObject> placeDetailBtnParent;
  engine::Ref<engine::Label> placeName;
  engine::Ref<engine::Label> havePointTxt;
  engine::Ref<engine::Label> advTimeTxt;
  engine::Ref<engine::Label> advTime2Txt;
  engine::Ref<engine::Label> advTime3Txt;
  std::vector<engine::Ref<engine::Label>> advPowerTxts;
  std::vector<engine::Ref<AdvTimeTgl>> advTimeTgls;
  std::vector<engine::Ref<AdvDifficultTgl>> advDifficultyTgls;
  // Who would set out: the party's names.
  engine::Ref<engine::Label> advPartyTxt;
  engine::Ref<engine::Label> investTitle;
  engine::Ref<engine::Label> investDesc;
  engine::Ref<engine::Label> investPoint;
  engine::Template investPrefab;
  // Carries the ToggleGroup of the development entries.
  engine::Ref<engine::GameObject> investParent;

  engine::Template gatherPrefab;
  engine::Ref<engine::GameObject> gatherParent;
  engine::Template shopPrefab;
  // Carries the ToggleGroup of the shop entries.
  engine::Ref<engine::GameObject> shopParent;
  engine::Ref<engine::Label> shopDesc;
  engine::Template hirePrefab;
  engine::Ref<engine::GameObject> hireParent;
  engine::Ref<engine::Label> hirePrice;
  engine::Ref<engine::Label> hireDesc;

  // The quest map; without one no adventure can start.
  QuestLink* questLink = nullptr;

  // The val of the menu entry last opened: the gather, shop or hire id.
  int32_t unlockId = 0;
  const PlaceUnlock* selectedInvest = nullptr;
  engine::Ref<engine::Toggle> selectedInvestTgl;
  const Shop* selectedShopItem = nullptr;

  void Init(Place& place) override;
  void InitFromInvestPanel();
  // Back to the map.
  void Close();
  // From an activity back to the menu; from the menu back to the map.
  void TapBackBtn();
  void SetPointTxt();
  Place* GetSelectedPlace() const { return selectedPlace_; }
  // The menu's entries as built by the last Init, in menu order.
  const std::vector<PlaceUnlock>& MenuEntries() const { return menuEntries_; }
  void OpenEntry(const PlaceUnlock& entry);

  void InitAdv();
  void TapAdvOKBtn();
  // "hh:mm:ss" of a length in minutes; whole days are not shown.
  static std::string FormatClearTime(int64_t minutes);

  void InitInvest();
  void SelectInvest(const PlaceUnlock& pu, engine::Toggle* toggle);
  void TapInvestOKBtn();

  void InitGather();
  void TapGatherOKBtn();
  // The gathered quantity before a big success: the Drop bonus plus a draw
  // around the facility's base (`draw` is -1, 0 or 1), kept within 1..10.
  static int32_t GatherQuantity(int32_t num, int32_t drop, int32_t draw);

  void InitHire();
  void TapHireOkBtn();

  void InitShop();
  void SelectShopItem(const Shop& shop);
  void TapShopOkBtn();

 protected:
  void Start() override;

 private:
  void HidePanels();
  void ShowPanel(const engine::Ref<engine::GameObject>& panel);
  // The place's bought unlocks of `kind`, their val summed.
  int32_t SumUnlocked(PlaceUnlock::Kind kind) const;
  int32_t SelectedId(bool difficulty) const;
  const Gather* FindSelectedGather() const;
  const Hire* FindSelectedHire() const;
  // Saves as one action; when the store refuses, `undo` puts the game back as
  // the save holds it and the player is offered `retry`. False on failure.
  bool SaveAction(const std::function<void(SaveMgr&)>& save, const std::function<void()>& undo,
                  std::function<void()> retry);

  Place* selectedPlace_ = nullptr;
  std::vector<PlaceUnlock> menuEntries_;
  bool started_ = false;
};

}  // namespace tabiji
