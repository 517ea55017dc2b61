/*
 * Builds the menu of a place, opens the panel behind each entry, and carries out the start of an
 * adventure and the purchase of a development. Init keeps the place in selectedPlace_ and must run
 * first; a tap on a menu row then goes to OpenEntry, which stores the entry's val in unlockId and
 * fills the matching panel. The OK handlers act on the place and selection left by those steps.
 * They write through SaveAction: a purchase changes the game first and is undone if the store
 * refuses, while an adventure is saved first and handed to the quest map afterwards.
 */
#include "town/PlaceInfoCtr.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "adventure/AdventureData.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "data/EnemyKind.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/reactive/Observables.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "town/AdvDifficultTgl.h"
#include "town/AdvTimeTgl.h"
#include "town/Place.h"
#include "town/PlaceDetailBtn.h"
#include "town/QuestLink.h"
#include "town/TownNotice.h"
#include "ui/CommonIcon.h"
#include "ui/DestroyEntriesNow.h"
#include "ui/NortifyMgr.h"

namespace tabiji {

// Turns on the first choice of each group, so SelectedId finds one before the player has tapped
// anything.
void PlaceInfoCtr::Start() {
  started_ = true;
  if (!advDifficultyTgls.empty() && advDifficultyTgls[0] && advDifficultyTgls[0]->toggle) {
    advDifficultyTgls[0]->toggle->SetIsOn(true);
  }
  if (!advTimeTgls.empty() && advTimeTgls[0] && advTimeTgls[0]->toggle) {
    advTimeTgls[0]->toggle->SetIsOn(true);
  }
}

void PlaceInfoCtr::HidePanels() {
  for (const auto* panel : {&advPanel, &invenstPanel, &gatherPanel, &shopPanel, &hirePanel}) {
    if (engine::GameObject* p = panel->Get()) p->SetActive(false);
  }
  // Emptied while hidden, so a panel never shows entries that are about to go.
  for (const auto* list : {&investParent, &gatherParent, &shopParent, &hireParent}) {
    DestroyEntriesNow(list->Get());
  }
}

void PlaceInfoCtr::ShowPanel(const engine::Ref<engine::GameObject>& panel) {
  if (engine::GameObject* p = panel.Get()) p->SetActive(true);
}

// Also serves as the way back from an activity, so it resets the whole screen. selectedPlace_ must
// be set before SetPointTxt, which reads it.
void PlaceInfoCtr::Init(Place& place) {
  if (engine::GameObject* map = mapPanel.Get()) map->SetActive(false);
  GetGameObject().SetActive(true);
  selectedPlace_ = &place;
  if (engine::Label* name = placeName.Get()) name->SetText(std::string(place.name));
  SetPointTxt();
  HidePanels();

  engine::GameObject* parent = placeDetailBtnParent.Get();
  if (parent == nullptr) return;
  parent->SetActive(true);
  DestroyEntriesNow(parent);

  // The old rows are destroyed first because they hold addresses of entries in this vector. It
  // must also be complete and sorted before new rows are made: a later insertion or sort would
  // leave their pointers wrong.
  menuEntries_.clear();
  menuEntries_.emplace_back(PlaceUnlock::Kind::Adv, place.id, "探索");
  menuEntries_.emplace_back(PlaceUnlock::Kind::Invest, place.id, "開拓");
  if (const DB* db = DB::Instance()) {
    for (const PlaceUnlock* unlock : db->FindPlaceUnlocksByPlaceId(place.id)) {
      if (unlock->IsMenu()) menuEntries_.push_back(*unlock);
    }
  }
  // Menu order follows the order of the Kind values; the stable sort keeps entries of the same
  // kind in the order the database gave them.
  std::stable_sort(menuEntries_.begin(), menuEntries_.end(),
                   [](const PlaceUnlock& a, const PlaceUnlock& b) { return a.kind < b.kind; });

  for (const PlaceUnlock& entry : menuEntries_) {
    engine::GameObject& row = GetScene().Instantiate(placeDetailBtnPrefab, parent);
    auto* btn = row.GetComponent<PlaceDetailBtn>();
    // An entry for which IsMenu is false needs no unlocked flag. A locked row gets the placeholder
    // title and no listener, so tapping it opens nothing.
    const bool open = !entry.IsMenu() || entry.unlocked;
    if (!open) {
      if (btn != nullptr && btn->title) btn->title->SetText(std::string(LOCKED_ENTRY));
      continue;
    }
    if (btn != nullptr) btn->Init(entry);
    if (auto* button = row.GetComponent<engine::Button>()) {
      // The kind and val are captured by value because opening an entry can lead back to Init,
      // which clears menuEntries_ while the tap is still being handled.
      button->onClick.AddListener(
          [self = engine::Ref<PlaceInfoCtr>(this), kind = entry.kind, val = entry.val] {
            if (self) self->OpenEntry(PlaceUnlock(kind, val, ""));
          });
    }
  }
}

void PlaceInfoCtr::InitFromInvestPanel() {
  if (selectedPlace_ != nullptr) Init(*selectedPlace_);
}

void PlaceInfoCtr::Close() {
  GetGameObject().SetActive(false);
  if (engine::GameObject* map = mapPanel.Get()) map->SetActive(true);
}

// Whether the menu is active tells where the player is: OpenEntry hides it and Init shows it.
void PlaceInfoCtr::TapBackBtn() {
  const engine::GameObject* menu = placeDetailBtnParent.Get();
  if (menu != nullptr && !menu->ActiveSelf()) {
    InitFromInvestPanel();
  } else {
    Close();
  }
}

void PlaceInfoCtr::SetPointTxt() {
  if (selectedPlace_ == nullptr) return;
  if (engine::Label* txt = havePointTxt.Get()) {
    txt->SetText(std::to_string(selectedPlace_->point) + "<sprite=2>");
  }
}

// Stores val before the dispatch, because the facility panels read unlockId to find their records.
void PlaceInfoCtr::OpenEntry(const PlaceUnlock& entry) {
  if (engine::GameObject* parent = placeDetailBtnParent.Get()) parent->SetActive(false);
  unlockId = entry.val;
  switch (entry.kind) {
    case PlaceUnlock::Kind::Adv:
      InitAdv();
      break;
    case PlaceUnlock::Kind::Invest:
      InitInvest();
      break;
    case PlaceUnlock::Kind::Gather:
      InitGather();
      break;
    case PlaceUnlock::Kind::Shop:
      InitShop();
      break;
    case PlaceUnlock::Kind::Hire:
      InitHire();
      break;
    // The menu was hidden above, so it is rebuilt here; otherwise the player would be left with
    // neither menu nor panel.
    default:
      engine::Log::Error(town::CHANNEL, "A menu entry of a kind with no panel");
      InitFromInvestPanel();
      break;
  }
}

// Locked unlocks are skipped: with values 2 and 3 unlocked and 4 locked the sum is 5. Adding in 64
// bits and clamping keeps a large total from wrapping. Without a database or place the result is
// 0.
int32_t PlaceInfoCtr::SumUnlocked(PlaceUnlock::Kind kind) const {
  const DB* db = DB::Instance();
  if (db == nullptr || selectedPlace_ == nullptr) return 0;
  int64_t sum = 0;
  for (const PlaceUnlock* unlock : db->FindPlaceUnlocksByPlaceId(selectedPlace_->id)) {
    if (unlock->kind == kind && unlock->unlocked) sum += unlock->val;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Negative lengths count as 0. For 1500 minutes, 1500 / 60 is 25 hours, which wraps to 1 and gives
// 01:00:00.
std::string PlaceInfoCtr::FormatClearTime(int64_t minutes) {
  const int64_t m = std::max<int64_t>(minutes, 0);
  return fmt::format("{:02}:{:02}:00", (m / 60) % 24, m % 60);
}

void PlaceInfoCtr::InitAdv() {
  ShowPanel(advPanel);
  const DB* db = DB::Instance();
  const GameMgr* game = GameMgr::Instance();
  Place* place = selectedPlace_;
  if (db == nullptr || game == nullptr || place == nullptr) return;

  const std::vector<const PlaceUnlock*> unlocks = db->FindPlaceUnlocksByPlaceId(place->id);
  const int64_t t = place->FixedClearMin(unlocks, game->advTimeLv);
  const std::array<engine::Ref<engine::Label>*, 3> times = {&advTimeTxt, &advTime2Txt,
                                                            &advTime3Txt};
  // The labels show one, two and three times the base length: 90 minutes gives 01:30:00, 03:00:00
  // and 04:30:00.
  for (size_t i = 0; i < times.size(); ++i) {
    if (engine::Label* txt = times[i]->Get()) {
      txt->SetText(FormatClearTime(t * static_cast<int64_t>(i + 1)));
    }
  }

  if (const EnemyKind* n1 = db->FindEnemyKindByString("n1")) {
    const std::vector<int32_t> powers = place->CalcAverageEnemyPower(n1->attribute);
    // Stops at the smallest of the label count, the power count and three, so labels without a
    // power keep their text.
    for (size_t i = 0; i < advPowerTxts.size() && i < powers.size() && i < 3; ++i) {
      if (engine::Label* txt = advPowerTxts[i].Get()) {
        txt->SetText("戦闘力:" + std::to_string(powers[i]));
      }
    }
  }

  if (engine::Label* txt = advPartyTxt.Get(); txt != nullptr && game->partyMgr != nullptr) {
    std::string names;
    for (const auto& player : game->partyMgr->Party()) {
      names += (names.empty() ? "" : "、") + player->name;
    }
    txt->SetText("パーティ: " + (names.empty() ? std::string("なし") : names));
  }

  const ClearData* clear = nullptr;
  // With several records for the place the last one counts. With none, clear stays null and the
  // marks are switched off.
  for (const ClearData& c : game->cleardDataList) {
    if (c.placeId == place->id) clear = &c;
  }
  for (const auto& tgl : advDifficultyTgls) {
    if (!tgl || !tgl->isCleared) continue;
    tgl->isCleared->SetActive(clear != nullptr && clear->difficultyIdSet.count(tgl->id) > 0);
  }
}

// Passing true reads the difficulty toggles, false the time toggles. The id 1 is the last resort
// when the first choice itself is absent.
int32_t PlaceInfoCtr::SelectedId(bool difficulty) const {
  // With none on (a set-up never shown), the first choice stands.
  if (difficulty) {
    for (const auto& tgl : advDifficultyTgls) {
      if (tgl && tgl->toggle && tgl->toggle->IsOn()) return tgl->id;
    }
    return advDifficultyTgls.empty() || !advDifficultyTgls[0] ? 1 : advDifficultyTgls[0]->id;
  }
  for (const auto& tgl : advTimeTgls) {
    if (tgl && tgl->toggle && tgl->toggle->IsOn()) return tgl->id;
  }
  return advTimeTgls.empty() || !advTimeTgls[0] ? 1 : advTimeTgls[0]->id;
}

void PlaceInfoCtr::TapAdvOKBtn() {
  GameMgr* game = GameMgr::Instance();
  if (game == nullptr || game->partyMgr == nullptr || game->inventoryMgr == nullptr ||
      selectedPlace_ == nullptr) {
    return;
  }
  if (game->partyMgr->Party().empty()) {
    town::Toast(std::string(NO_PARTY));
    return;
  }
  if (questLink == nullptr) {
    engine::Log::Error(town::CHANNEL, "No quest map to take the adventure");
    return;
  }
  if (questLink->IsAdventureRunning()) {
    town::Toast(std::string(ADVENTURE_RUNNING));
    return;
  }
  if (!game->inventoryMgr->CanAdventure()) {
    town::Toast(std::string(TOO_MANY_EQUIPS));
    return;
  }
  // Time comes before difficulty in this call: SelectedId(false) is the time, SelectedId(true) the
  // difficulty. Nothing in the game has changed when the save runs, hence the empty undo.
  const AdventureData data(selectedPlace_, engine::Clock::Now(), SelectedId(false),
                           SelectedId(true));
  // Saved before the quest map takes it, so a refused write starts nothing.
  const bool saved = SaveAction([&data](SaveMgr& save) { save.SaveQuestAdventure(data); }, [] {},
                                [self = engine::Ref<PlaceInfoCtr>(this)] {
                                  if (self) self->TapAdvOKBtn();
                                });
  if (saved) questLink->InstantiateAdventure(data);
}

// Offers the unlocks that IsEnableInvest accepts and preselects the first. The old selection is
// cleared with its entries, so TapInvestOKBtn does nothing when the list is empty.
void PlaceInfoCtr::InitInvest() {
  ShowPanel(invenstPanel);
  engine::GameObject* parent = investParent.Get();
  DB* db = DB::Instance();
  if (parent == nullptr || db == nullptr || selectedPlace_ == nullptr) return;
  DestroyEntriesNow(parent);
  selectedInvest = nullptr;
  selectedInvestTgl = nullptr;

  const std::vector<const PlaceUnlock*> unlocks =
      std::as_const(*db).FindPlaceUnlocksByPlaceId(selectedPlace_->id);
  auto* group = parent->GetComponent<engine::ToggleGroup>();
  engine::Toggle* first = nullptr;
  const PlaceUnlock* firstUnlock = nullptr;
  for (const PlaceUnlock* pu : unlocks) {
    if (!selectedPlace_->IsEnableInvest(*pu, unlocks)) continue;
    engine::GameObject& entry = GetScene().Instantiate(investPrefab, parent);
    if (auto* icon = entry.GetComponentInChildren<CommonIcon>(true)) {
      icon->Init(pu->GetSprite(), std::string(pu->title), pu->unlocked);
    }
    auto* toggle = entry.GetComponent<engine::Toggle>();
    if (toggle == nullptr) {
      engine::Log::Error(town::CHANNEL, "The development entry template has no toggle");
      continue;
    }
    toggle->SetGroup(group);
    engine::Observables::ToggleValue(*toggle)
        .Subscribe([self = engine::Ref<PlaceInfoCtr>(this), pu,
                    t = engine::Ref<engine::Toggle>(toggle)](bool isOn) {
          if (isOn && self) self->SelectInvest(*pu, t.Get());
        })
        .AddTo(*toggle);
    if (first == nullptr) {
      first = toggle;
      firstUnlock = pu;
    }
  }
  if (first != nullptr) {
    first->SetIsOn(true);
    // Sets the selection without relying on the toggle to report a change.
    SelectInvest(*firstUnlock, first);
  } else {
    for (auto* label : {&investTitle, &investDesc, &investPoint}) {
      if (engine::Label* l = label->Get()) l->SetText("");
    }
  }
}

// Keeps the address of pu, which TapInvestOKBtn compares with the database records; a copy would
// not match and could not be bought.
void PlaceInfoCtr::SelectInvest(const PlaceUnlock& pu, engine::Toggle* toggle) {
  selectedInvest = &pu;
  selectedInvestTgl = toggle;
  if (engine::Label* l = investTitle.Get()) l->SetText(std::string(pu.title));
  if (engine::Label* l = investDesc.Get()) l->SetText(std::string(pu.desc));
  if (engine::Label* l = investPoint.Get()) {
    l->SetText(pu.unlocked ? std::string(UNLOCKED) : std::to_string(pu.point) + "<sprite=2>");
  }
}

void PlaceInfoCtr::TapInvestOKBtn() {
  DB* db = DB::Instance();
  Place* place = selectedPlace_;
  if (db == nullptr || place == nullptr || selectedInvest == nullptr) return;
  PlaceUnlock* pu = nullptr;
  // selectedInvest is read-only, so the record is found again among the place's unlocks to get a
  // writable pointer. This also rejects a selection that belongs to another place.
  for (PlaceUnlock* unlock : db->FindPlaceUnlocksByPlaceId(place->id)) {
    if (unlock == selectedInvest) pu = unlock;
  }
  if (pu == nullptr) return;
  if (pu->unlocked) {
    town::Toast(std::string(ALREADY_UNLOCKED));
    return;
  }
  if (pu->point < 0) {
    // A negative price would pay the player for buying.
    engine::Log::Error(town::CHANNEL, fmt::format("Unlock {} has the price {}", pu->id, pu->point));
    town::Toast(std::string(UNAVAILABLE));
    return;
  }
  if (!place->HavePoint(pu->point)) {
    town::Toast(std::string(NOT_ENOUGH_POINT_INVEST));
    return;
  }
  const int32_t before = place->point;
  place->UsePoint(pu->point);
  // Points and flag change before the save, because the save callback hands over no values of its
  // own.
  pu->unlocked = true;
  const bool saved = SaveAction(
      [](SaveMgr& save) {
        save.SavePlaceUnlock();
        save.SavePlacePoint();
      },
      [place, pu, before] {
        place->point = before;
        pu->unlocked = false;
      },
      [self = engine::Ref<PlaceInfoCtr>(this)] {
        if (self) self->TapInvestOKBtn();
      });
  SetPointTxt();
  if (!saved) return;
  if (pu->kind == PlaceUnlock::Kind::Place && questLink != nullptr)
    questLink->ShowOpenPlaces(false);
  // Rebuilt because the new unlock can change what IsEnableInvest accepts; this also moves the
  // selection back to the first entry.
  InitInvest();
}

// Expects the caller to have made its changes already, and undo to reverse all of them. When false
// is returned undo has run, so callers need only refresh their labels and stop.
bool PlaceInfoCtr::SaveAction(const std::function<void(SaveMgr&)>& save,
                              const std::function<void()>& undo, std::function<void()> retry) {
  SaveMgr* saveMgr = SaveMgr::Instance();
  if (saveMgr == nullptr) {
    engine::Log::Error(town::CHANNEL, "No save manager: the action is undone");
    undo();
    return false;
  }
  try {
    // An exception that leaves the try block destroys the action before the handler runs, so undo
    // works with no action of this call still open.
    SaveMgr::Action action = saveMgr->BeginAction(false);  // undone and told below
    save(*saveMgr);
    action.Commit();
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Error(town::CHANNEL,
                       std::string("The action was not saved and is undone: ") + e.what());
    // The game is put back before the failure is reported, so a retry starts from the earlier
    // state and does not apply the change twice.
    undo();
    saveMgr->ReportFailure(e, std::move(retry));
    return false;
  }
  return true;
}

}  // namespace tabiji
