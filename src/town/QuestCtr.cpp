/*
 * Runs the quest map and the life of its one adventure. Start draws the counters, makes the place
 * buttons and resumes a saved adventure. InstantiateAdventure puts the adventure's view on its
 * place's button and records it in currentAdv, which the later steps check before they act.
 * FinishQuest prepares the AdventureCtr and, after a short delay, DoAdventure starts its events;
 * retry and escape go through DestroyAdventure, which clears currentAdv. Actions bound to the
 * confirm dialog hold a Ref to the screen, because the answer may come after the screen is gone.
 */
#include "town/QuestCtr.h"

#include <set>
#include <string>

#include "adventure/AdventureCtr.h"
#include "adventure/AdventureData.h"
#include "adventure/AdventureEvent.h"
#include "adventure/AdventureEventCtr.h"
#include "adventure/QuestAdventure.h"
#include "battle/BattleWatch.h"
#include "core/GameMgr.h"
#include "core/MagicNum.h"
#include "data/DB.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClipEffect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "save/SaveMgr.h"
#include "town/IPlaceScreen.h"
#include "town/Place.h"
#include "town/PlaceBtn.h"
#include "town/PlaceUnlock.h"
#include "ui/Confirm.h"
#include "ui/NortifyMgr.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "quest";
constexpr int32_t TOWN_BGM = 0;
// The debug mode opens every place id below this.
constexpr int32_t DEBUG_PLACE_IDS = 100;
// The part of a place button that holds the running adventure's view.
constexpr const char* ADV_SLOT = "advSlot";

// Runs `action` when the player answers OK to `question`.
void AskThen(const std::string& question, std::function<void()> action) {
  // Without a notifier, a dialog or its OK button the action is dropped, not run unasked.
  NortifyMgr* nortify = NortifyMgr::Instance();
  engine::Ref<Confirm> confirm = nortify != nullptr ? nortify->Confirm(question) : nullptr;
  if (engine::Button* ok = confirm ? confirm->ok.Get() : nullptr) {
    ok->onClick.AddListener(std::move(action));
  }
}

void Toast(const std::string& text) {
  if (NortifyMgr* nortify = NortifyMgr::Instance()) nortify->Do(text);
}

}  // namespace

void QuestCtr::Start() {
  ShowMoney();
  ShowStone();
  GenPlaceBtns();
  // Needs the buttons of GenPlaceBtns, since it only walks the existing list.
  ShowOpenPlaces(false);
  if (engine::Button* ad = adBtn.Get()) ad->onClick.AddListener([this] { TapAdBtn(); });
  // The place screen lives on the panel it fills, whichever part of the scene made it.
  if (engine::GameObject* panel = placeDetailPanel.Get(); placeInfoCtr == nullptr && panel) {
    placeInfoCtr = panel->GetComponent<IPlaceScreen>();
  }
  GameMgr* game = GameMgr::Instance();
  // An adventure already placed on the map is kept; a second one would take over currentAdv and
  // leave the first view without an owner.
  if (game != nullptr && game->resumedAdventure && !currentAdv) {
    LoadAdventure(*game->resumedAdventure);
  }
}

void QuestCtr::Update() {
  engine::Button* ad = adBtn.Get();
  // Frames are counted only while the offer is hidden, so nothing is checked while it is on show.
  if (ad == nullptr || ad->GetGameObject().ActiveSelf()) return;
  // The counter is reset and then raised to 1 in the same frame. Starting from 0 the first check
  // falls on the 101st counted frame, later ones on each 100th.
  if (updateFreq >= AD_CHECK_FRAMES) {
    updateFreq = 0;
    const GameMgr* game = GameMgr::Instance();
    if (game != nullptr && IsAdvertDue(game->cmLastWatchTime, engine::Clock::Now()) &&
        game->rewardBasedVideo && game->rewardBasedVideo->IsRewardedVideoLoaded()) {
      ad->GetGameObject().SetActive(true);
    }
  }
  ++updateFreq;
}

bool QuestCtr::IsAdvertDue(engine::DateTime lastWatch, engine::DateTime now) {
  const double minutes = (now - lastWatch).TotalMinutes();
  // Whole minutes, the fraction dropped toward zero.
  const auto whole = static_cast<int64_t>(minutes);
  // 119.9 minutes count as 119 and are not due, 120.0 are. The negative side covers a last watch
  // that lies in the future: without it, a clock set back would hold the offer until it caught up
  // again.
  return whole >= AD_INTERVAL_MIN || whole <= -AD_INTERVAL_MIN;
}

void QuestCtr::TapAdBtn() {
  AskThen(AD_QUESTION, [self = engine::Ref<QuestCtr>(this)] {
    QuestCtr* screen = self.Get();
    GameMgr* game = GameMgr::Instance();
    if (screen == nullptr || game == nullptr) return;
    // The offer is hidden and the cool-down started on OK, before the video is asked for, so it
    // runs whether or not the video is watched to its end.
    if (engine::Button* ad = screen->adBtn.Get()) ad->GetGameObject().SetActive(false);
    game->cmLastWatchTime = engine::Clock::Now();
    try {
      SaveMgr::Instance()->SaveCMTime();
    } catch (const engine::SaveStoreError&) {
      // Told by the save; the video is still the player's to watch.
    }
    game->UserChoseToWatchAd();
  });
}

void QuestCtr::ShowMoney() {
  const GameMgr* game = GameMgr::Instance();
  if (engine::Label* label = moneyTxt.Get(); label != nullptr && game != nullptr) {
    label->SetText(std::to_string(game->money) + "<sprite=0>");
  }
}

void QuestCtr::ShowStone() {
  const GameMgr* game = GameMgr::Instance();
  if (engine::Label* label = stoneTxt.Get(); label != nullptr && game != nullptr) {
    label->SetText(std::to_string(game->stone) + "<sprite=1>");
  }
}

void QuestCtr::Open() {
  ShowStone();
  ShowMoney();
}

void QuestCtr::GenPlaceBtns() {
  const DB* db = DB::Instance();
  // A filled list means the work is done, which lets both Start and InstantiateAdventure call this
  // in either order. If a needed part is absent the list stays empty and a later call tries again.
  if (!placeBtns.empty() || db == nullptr || !placeBtnPrefab || placeParent.Get() == nullptr) {
    return;
  }
  for (const Place& place : db->GetAllPlaces()) {
    engine::GameObject& object = GetScene().Instantiate(placeBtnPrefab, placeParent.Get());
    auto* btn = object.GetComponent<PlaceBtn>();
    if (btn == nullptr) continue;
    btn->id = place.id;
    object.SetName("place" + std::to_string(place.id));
    if (engine::GameObject* name = object.Find("nameTxt")) {
      if (auto* label = name->GetComponent<engine::Label>())
        label->SetText(std::string(place.name));
    }
    if (engine::GameObject* img = object.Find("img")) {
      if (auto* image = img->GetComponent<engine::Image>()) image->SetSprite(place.GetSprite());
    }
    if (auto* button = object.GetComponent<engine::Button>()) {
      // The handler holds Refs to both the screen and the button and does nothing once either is
      // gone.
      button->onClick.AddListener(
          [self = engine::Ref<QuestCtr>(this), b = engine::Ref<PlaceBtn>(btn)] {
            if (QuestCtr* screen = self.Get(); screen != nullptr && b)
              screen->TapPlaceBtn(*b.Get());
          });
    }
    // The map opens from its first place; the others wait for their unlocks.
    object.SetActive(placeBtns.empty());
    // Added only after the SetActive above, which takes an empty list as the sign of the first
    // button.
    placeBtns.emplace_back(btn);
  }
}

void QuestCtr::ShowOpenPlaces(bool allOpenDebugMode) {
  const DB* db = DB::Instance();
  if (db == nullptr) return;
  // The val of a bought Place unlock is the id of the place it opens, not of the place that sold
  // it.
  std::set<int32_t> open;
  for (const PlaceUnlock& unlock : db->placeUnlocks) {
    if (unlock.kind == PlaceUnlock::Kind::Place && unlock.unlocked) open.insert(unlock.val);
  }
  if (allOpenDebugMode) {
    for (int32_t id = 0; id < DEBUG_PLACE_IDS; ++id) open.insert(id);
  }
  for (const auto& ref : placeBtns) {
    if (PlaceBtn* btn = ref.Get(); btn != nullptr && open.contains(btn->id)) {
      btn->GetGameObject().SetActive(true);
    }
  }
}

PlaceBtn* QuestCtr::FindPlaceBtn(int32_t placeId) const {
  for (const auto& ref : placeBtns) {
    if (PlaceBtn* btn = ref.Get(); btn != nullptr && btn->id == placeId) return btn;
  }
  return nullptr;
}

void QuestCtr::TapPlaceBtn(const PlaceBtn& btn) {
  if (engine::GameObject* panel = placeDetailPanel.Get()) panel->SetActive(true);
  DB* db = DB::Instance();
  Place* place = db != nullptr ? db->FindPlace(btn.id) : nullptr;
  if (place == nullptr) return;
  // Stays set after the panel closes; SelectedPlace checks the panel before handing it out.
  tappedPlace_ = place;
  if (engine::Image* image = bg.Get()) image->SetSprite(place->GetSprite());
  if (placeInfoCtr != nullptr) placeInfoCtr->Init(*place);
  if (engine::ClipEffect* clip = bgClip.Get()) {
    // Both clips go back to 1 first, so each tap plays the reveal from the start: within half a
    // second the bottom runs to 0.5 and the left to 0.35.
    clip->SetBottomClip(1.0f);
    clip->SetLeftClip(1.0f);
    // The tweens may outlast the clip effect, so they reach it through a Ref: once it is gone the
    // getter answers 0 and the setter does nothing.
    engine::Ref<engine::ClipEffect> handle(clip);
    engine::Tweens::To([handle] { return handle ? handle.Get()->BottomClip() : 0.0f; },
                       [handle](float v) {
                         if (handle) handle.Get()->SetBottomClip(v);
                       },
                       REVEAL_BOTTOM, REVEAL_SECONDS)
        .SetTarget(*clip);
    engine::Tweens::To([handle] { return handle ? handle.Get()->LeftClip() : 0.0f; },
                       [handle](float v) {
                         if (handle) handle.Get()->SetLeftClip(v);
                       },
                       REVEAL_LEFT, REVEAL_SECONDS)
        .SetTarget(*clip);
  }
}

const Place* QuestCtr::SelectedPlace() const {
  const engine::GameObject* panel = placeDetailPanel.Get();
  return panel != nullptr && panel->ActiveSelf() ? tappedPlace_ : nullptr;
}

void QuestCtr::SucceedAllEvents() {
  if (QuestAdventure* adv = currentAdv.Get()) {
    for (const auto& event : adv->events) event->isSuccess = true;
  }
}

void QuestCtr::LoadAdventure(const AdventureData& advData) {
  InstantiateAdventure(advData);
}

void QuestCtr::InstantiateAdventure(const AdventureData& advData) {
  if (!questPrefab) return;
  // The screen may not have started yet (its panel is shown in the first frame).
  GenPlaceBtns();
  PlaceBtn* btn = advData.place != nullptr ? FindPlaceBtn(advData.place->id) : nullptr;
  // The view's parent is the button's slot if it has one, else the button itself, else the common
  // parent of the buttons when no button matches.
  engine::GameObject* parent = placeParent.Get();
  if (btn != nullptr) {
    // The adventure's place is on the map while it runs, even one whose unlock
    // is gone (a rebirth), so that its card can tick and finish.
    btn->GetGameObject().SetActive(true);
    engine::GameObject* slot = btn->GetGameObject().Find(ADV_SLOT);
    parent = slot != nullptr ? slot : &btn->GetGameObject();
  }
  if (btn == nullptr && advData.place != nullptr) {
    engine::Log::Warning(CHANNEL, "No map button for place " + std::to_string(advData.place->id));
  }
  engine::GameObject& view = GetScene().Instantiate(questPrefab, parent);
  auto* adv = view.GetComponent<QuestAdventure>();
  if (adv == nullptr) {
    GetScene().Destroy(view);
    return;
  }
  // Set before Init, so the link to the screen is in place while Init runs.
  adv->questScreen = this;
  if (!adv->Init(advData)) {
    // A record that names no place cannot run: it goes, and the map stays playable.
    GetScene().Destroy(view);
    if (SaveMgr* save = SaveMgr::Instance()) {
      try {
        // Deleting the record keeps it from being resumed at the next start. If that fails, the
        // map still goes on without the adventure.
        save->DeleteQuestAdventure();
      } catch (const engine::SaveStoreError&) {
      }
    }
    return;
  }
  // Recorded only after Init succeeded, so a rejected adventure never counts as running.
  currentAdv = adv;
}

void QuestCtr::TapRetry() {
  QuestAdventure* adv = currentAdv.Get();
  if (adv == nullptr) return;
  // Built while the old adventure still exists, since DestroyAdventure ends the object it is made
  // from. The current time is its new start.
  const AdventureData again(*adv, engine::Clock::Now());
  DestroyAdventure();
  InstantiateAdventure(again);
  // DestroyAdventure cleared currentAdv, so it is empty here if the new view could not be made,
  // and then nothing is saved.
  if (!currentAdv) return;
  try {
    SaveMgr::Instance()->SaveQuestAdventure(again);
  } catch (const engine::SaveStoreError&) {
    // Told by the save; the adventure runs on in memory and is saved by the next try.
  }
}

void QuestCtr::FinishQuest() {
  QuestAdventure* adv = currentAdv.Get();
  AdventureCtr* run = adventureCtr.Get();
  if (adv == nullptr || run == nullptr) return;
  // A practice battle may have hosted the last one.
  if (BattleWatch* watch = battleWatch.Get()) watch->host = this;
  run->Init(*adv);
  // A repeated finish replaces the waiting one and starts the delay again, so the events are not
  // begun twice by two pending routines.
  StopRoutine(finishRoutine_);
  finishRoutine_ = StartRoutine(FinishRoutine());
}

engine::Routine QuestCtr::FinishRoutine() {
  // The adventure can be destroyed during this wait, which is why DoAdventure checks currentAdv
  // again.
  co_await engine::WaitForSeconds{FINISH_DELAY};
  DoAdventure();
}

void QuestCtr::DoAdventure() {
  AdventureCtr* run = adventureCtr.Get();
  if (run == nullptr || !currentAdv) return;
  // The routine is started on the AdventureCtr and not on this screen, so stopping it means
  // stopping that component's routines, as TapEscapeBtn does.
  run->StartRoutine(run->DoEvent(currentAdv));
}

void QuestCtr::BattleEnd(bool isWin) {
  AdventureCtr* run = adventureCtr.Get();
  QuestAdventure* adv = currentAdv.Get();
  if (run == nullptr || adv == nullptr) return;
  run->BattleEnd(isWin, *adv);
}

void QuestCtr::DestroyAdventure() {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayBGM(TOWN_BGM);
  if (QuestAdventure* adv = currentAdv.Get()) GetScene().Destroy(adv->GetGameObject());
  // Cleared at once, so IsAdventureRunning turns false without depending on when the scene carries
  // out the destruction.
  currentAdv = nullptr;
}

int32_t QuestCtr::SkipCost(engine::TimeSpan remain) {
  // Part minutes are dropped and one stone is always added on top: 4 min 59 s costs 4 / 5 + 1 = 1,
  // exactly 5 min costs 2, and 12.5 min costs 12 / 5 + 1 = 3.
  const auto minutes = static_cast<int64_t>(remain.TotalMinutes());
  return static_cast<int32_t>(minutes / SKIP_MINUTES_PER_STONE + 1);
}

void QuestCtr::SkipQuest() {
  const QuestAdventure* adv = currentAdv.Get();
  if (adv == nullptr) return;
  // Fixed when the question is asked, so the player pays the price shown even if time passes
  // before the answer.
  const int32_t cost = SkipCost(adv->RemainTime());
  AskThen(MagicNum::WORD13 + std::to_string(cost), [self = engine::Ref<QuestCtr>(this), cost] {
    QuestCtr* screen = self.Get();
    GameMgr* game = GameMgr::Instance();
    // The adventure may have ended while the question stood open; no stones are taken then.
    if (screen == nullptr || game == nullptr || !screen->currentAdv) return;
    if (!game->UseStone(cost)) {
      Toast(NOT_ENOUGH_STONE);
      return;
    }
    // The stones and the end of the saved adventure go together.
    try {
      // `action` lives to the end of the try block, so both saves below fall within it.
      SaveMgr::Action action = SaveMgr::Instance()->BeginAction();
      SaveMgr::Instance()->SaveStone();
      SaveMgr::Instance()->DeleteQuestAdventure();
    } catch (const engine::SaveStoreError&) {
      // The stones were already taken in memory, so a failed save gives them back and leaves the
      // adventure running.
      game->stone += cost;
      return;
    }
    screen->FinishQuest();
    screen->ShowStone();
  });
}

void QuestCtr::TapEscapeBtn() {
  if (AdventureCtr* run = adventureCtr.Get()) {
    // The battle and the routines of the run, its events and the battle watch are stopped before
    // the adventure is destroyed, so none of them goes on working with it.
    run->EscapeFromBattle();
    run->StopAllRoutines();
    if (AdventureEventCtr* events = run->advEventCtr.Get()) events->StopAllRoutines();
  }
  if (BattleWatch* watch = battleWatch.Get()) {
    watch->StopAllRoutines();
  }
  // The delayed finish belongs to this screen, so the stops above do not reach it; left alone, it
  // would still wake up after the escape.
  StopRoutine(finishRoutine_);
  DestroyAdventure();
}

}  // namespace tabiji
