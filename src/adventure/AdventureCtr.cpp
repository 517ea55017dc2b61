/*
 * Runs one adventure on screen, from the start of its battle to the closing of its result. Init
 * dresses the screen, heals the players and hands both sides to the battle; DoEvent then plays the
 * events of the current wave before letting the fight begin. BattleEnd brings the map back and,
 * after a win, goes through CalcBattleEnd and GrantRewards, whose list of templates GenResultPanel
 * turns into panel entries. TapCloseResult comes last and has the quest screen destroy the
 * adventure.
 */
#include "adventure/AdventureCtr.h"

#include <utility>

#include "adventure/AcquireEquipBtn.h"
#include "adventure/AdventureEventCtr.h"
#include "adventure/IQuestScreen.h"
#include "adventure/QuestAdventure.h"
#include "adventure/QuestResultComponentBase.h"
#include "adventure/TreasureEvent.h"
#include "battle/BattleWatch.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "characters/StatMath.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/save/SaveStore.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "town/Place.h"
#include "ui/NortifyMgr.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "adventure";
constexpr int32_t TOWN_BGM = 0;

// Does nothing when the reference is empty, so callers need not check which panels the scene has
// linked.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

// Adds bonus percent to base and drops the fraction: a bonus of 25 on 204 gives 255, and 10 on 15
// gives 16. The sum runs in float, which holds every whole number only up to 16,777,216, so larger
// amounts can come out slightly off.
int32_t Percent(int32_t bonus, int32_t base) {
  return StatMath::Truncate((static_cast<float>(bonus) / 100.0f + 1.0f) * static_cast<float>(base));
}

}  // namespace

void AdventureCtr::Init(QuestAdventure& adv) {
  BattleWatch* battle = watch.Get();
  if (AdventureEventCtr* events = advEventCtr.Get()) {
    // Without a battle the events get an empty log reference, and Init carries on until the error
    // at its end.
    events->Init(battle != nullptr ? battle->logCtr : engine::Ref<BattleLogCtr>(), adv.players,
                 bgImgOverray);
  }
  if (adv.place != nullptr) {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayBGM(adv.place->bgmId);
    SetText(placeTitleTxt, std::string(adv.place->name));
    for (const auto& bg : {bgImg, bgImgOverray, eventBgImg}) {
      if (engine::Image* image = bg.Get()) image->SetSprite(adv.place->GetSprite());
    }
  }
  if (engine::CanvasGroup* panel = battleDisplayPanel.Get()) {
    // Made transparent before it is activated, so the panel does not flash at full strength ahead
    // of the fade.
    panel->SetAlpha(0.0f);
    panel->GetGameObject().SetActive(true);
    engine::DOFade(*panel, 1.0f, FADEIN);
  }
  SetActive(mapPanel, false);

  if (SaveMgr* save = SaveMgr::Instance()) save->DeleteQuestAdventure();
  // Healing comes before battle->Init, so the battle is set up with players who already have their
  // HP back.
  for (const auto& p : adv.players) p->RestoreHP();
  if (battle != nullptr) {
    battle->Init(BattleWatch::Side(adv.players.begin(), adv.players.end()), adv.GenEnemies());
  } else {
    engine::Log::Error(CHANNEL, "Adventure run without a battle");
  }
}

// Takes a reference rather than a plain pointer because a routine can outlive the adventure it was
// made for; an adventure already gone is logged and ends the routine.
engine::Routine AdventureCtr::DoEvent(engine::Ref<QuestAdventure> adventure) {
  BattleWatch* battle = watch.Get();
  QuestAdventure* adv = adventure.Get();
  if (battle == nullptr || adv == nullptr) {
    engine::Log::Error(CHANNEL, "DoEvent without a battle or an adventure");
    co_return;
  }
  // Holds shared pointers, so the events of this wave stay alive while they play even if the
  // adventure goes away meanwhile.
  std::vector<std::shared_ptr<AdventureEvent>> waveEvents;
  for (const auto& e : adv->events) {
    if (e->waveNum == battle->wave) waveEvents.push_back(e);
  }
  // Played as a part of this routine, so whatever stops the run stops them too.
  // (A WaitRoutine aggregate made inside co_await is destroyed twice by g++ 12.)
  if (AdventureEventCtr* events = advEventCtr.Get()) co_await events->Do(std::move(waveEvents));
  // The battle is looked up again because it may have been destroyed during the wait, which would
  // leave the earlier pointer dangling.
  if (BattleWatch* after = watch.Get()) after->StartBattle();
}

void AdventureCtr::BattleEnd(bool isWin, QuestAdventure& adventure) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayBGM(TOWN_BGM);
  adventure.ChangeVisible(false);
  if (engine::CanvasGroup* panel = battleDisplayPanel.Get())
    panel->GetGameObject().SetActive(false);
  SetActive(mapPanel, true);
  if (isWin) {
    SetText(endTxt, WIN);
    SetActive(winBgPanel, true);
    CalcBattleEnd(adventure);
  } else {
    SetText(endTxt, LOSE);
    SetActive(winBgPanel, false);
    // A defeat still opens the result panel, with no entries, so the player has something to
    // close.
    GenResultPanel({});
  }
}

void AdventureCtr::CalcBattleEnd(QuestAdventure& adventure) {
  GameMgr* game = GameMgr::Instance();
  DB* db = DB::Instance();
  SaveMgr* save = SaveMgr::Instance();
  if (game == nullptr || db == nullptr || save == nullptr || adventure.place == nullptr) {
    engine::Log::Error(CHANNEL, "Rewards without the game manager, database, save or place");
    GenResultPanel({});
    return;
  }
  // Declared outside the try so that the panel opens either way: if GrantRewards throws, the list
  // is still empty and the panel shows no entries.
  std::vector<QuestResultTemplate> templates;
  try {
    // Every reward is kept together or not at all. A failed save tells the
    // player, whose retry saves the rewards still held in memory.
    SaveMgr::Action action = save->BeginAction();
    templates = GrantRewards(adventure, *game, *db, *save);
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Error(CHANNEL, std::string("The adventure's rewards were not saved: ") + e.what());
  }
  GenResultPanel(templates);
}

// Applies each reward in memory first and then saves it, in the order clear record, place points,
// experience, money, equipment. It relies on the caller for the open save action and for a place
// that is not null.
std::vector<QuestResultTemplate> AdventureCtr::GrantRewards(QuestAdventure& adventure,
                                                            GameMgr& game, DB& db, SaveMgr& save) {
  const Place& place = *adventure.place;
  game.Clear(place.id, adventure.difficulty);

  const int32_t pts = StatMath::Mul(adventure.difficulty, adventure.timeMulti);
  // The id is compared as well, so points are never credited to the record of a different place.
  if (Place* record = db.FindPlace(place.id); record != nullptr && record->id == place.id) {
    record->point = StatMath::Add(record->point, pts);
    save.SavePlacePoint();
  } else {
    engine::Log::Error(CHANNEL, "Place points for an unknown place:" + std::to_string(place.id));
  }

  const float r = engine::Random::Range(REWARD_RANDOM_MIN, REWARD_RANDOM_MAX);
  // The fraction is dropped before timeMulti applies: 50 Exp at a roll of 1.03 gives 51, and times
  // 4 that is 204, not 206.
  const int32_t expBase = StatMath::Mul(StatMath::Truncate(r * static_cast<float>(adventure.Exp())),
                                        adventure.timeMulti);
  const PartyMgr* party = game.partyMgr;
  // The percentages are summed before they are applied, so they do not compound: 10 from unlocks,
  // 5 from the party and 10 from rebirth make 25, not 1.1 * 1.05 * 1.1.
  const int32_t c = StatMath::Add(StatMath::Add(adventure.UnlockBonus(PlaceUnlock::Kind::AdvExp),
                                                party != nullptr ? party->SumStatusEXP() : 0),
                                  StatMath::Mul(game.expLv, REBIRTH_BONUS_PERCENT));
  const int32_t totalExp = Percent(c, expBase);
  // Each player receives the whole amount; it is not divided among them.
  for (const auto& p : adventure.players) p->AddExp(totalExp);
  save.SavePlayers();

  // A second roll, so money and experience vary independently. Its bonus has no unlock part, only
  // the party's and the rebirth level's.
  const float r2 = engine::Random::Range(REWARD_RANDOM_MIN, REWARD_RANDOM_MAX);
  const int32_t moneyBase = StatMath::Mul(
      adventure.timeMulti, StatMath::Truncate(r2 * static_cast<float>(adventure.Money())));
  const int32_t g = StatMath::Add(party != nullptr ? party->SumStatusMoney() : 0,
                                  StatMath::Mul(game.moneyLv, REBIRTH_BONUS_PERCENT));
  const int32_t m = Percent(g, moneyBase);
  game.money = StatMath::Add(game.money, m);
  if (questScreen != nullptr) questScreen->ShowMoney();
  save.SaveMoney();

  // GenResultPanel creates entries in list order, so each heading must stand right before its
  // value.
  std::vector<QuestResultTemplate> templates{
      {"Exp", true},
      {WithBonus(totalExp, c), false},
      {"Money", true},
      {WithBonus(m, g), false},
      {"入手:<sprite=2>", true},
      {std::to_string(pts), false},
  };

  std::vector<engine::Ref<engine::GameObject>> icons;
  for (const auto& e : adventure.events) {
    const auto* chest = dynamic_cast<const TreasureEvent*>(e.get());
    // Only chests that were opened with success give equipment; other events and failed chests are
    // passed over.
    if (chest == nullptr || !chest->isSuccess) continue;
    std::shared_ptr<Equip> equip = db.FindRandomEquipByItemLv(place.rank, chest->IsRare());
    if (equip == nullptr) continue;
    if (acquireEquipPrefab) {
      engine::GameObject& icon = GetScene().Instantiate(acquireEquipPrefab, resultParent.Get());
      if (auto* btn = icon.GetComponent<AcquireEquipBtn>()) btn->Init(equip);
      if (auto* tap = icon.GetComponent<engine::Button>()) {
        // The listener holds the controller weakly and the piece by shared ownership, so a tap
        // after the controller is gone does nothing, and the piece it names stays valid.
        tap->onClick.AddListener([self = engine::Ref<AdventureCtr>(this), equip] {
          if (AdventureCtr* ctr = self.Get()) ctr->TapAcquiredEquip(*equip);
        });
      }
      icons.emplace_back(&icon);
    }
    if (game.inventoryMgr != nullptr) game.inventoryMgr->Add(equip);
  }
  if (!icons.empty()) {
    save.SaveEquips();
    templates.emplace_back("入手物", true);
    templates.emplace_back(std::move(icons));
  }
  return templates;
}

// The value already includes the bonus, which is only shown beside it: 255 with 25 gives "255
// (+25%)". A bonus of zero or less leaves the bare number.
std::string AdventureCtr::WithBonus(int32_t value, int32_t bonusPercent) {
  std::string text = std::to_string(value);
  if (bonusPercent > 0) text += " (+" + std::to_string(bonusPercent) + "%)";
  return text;
}

void AdventureCtr::TapAcquiredEquip(const Equip& e) {
  if (NortifyMgr* nortify = NortifyMgr::Instance()) nortify->Do(e.ToStringName());
}

// Returns to the map without a result panel or rewards, unlike BattleEnd.
void AdventureCtr::EscapeFromBattle() {
  if (engine::CanvasGroup* panel = battleDisplayPanel.Get())
    panel->GetGameObject().SetActive(false);
  SetActive(mapPanel, true);
}

void AdventureCtr::TapCloseResult() {
  SetActive(resultPanel, false);
  if (questScreen != nullptr) questScreen->DestroyAdventure();
}

// Replaces the entries of the previous result with one per template, skipping kinds that have no
// prefab linked.
void AdventureCtr::GenResultPanel(const std::vector<QuestResultTemplate>& templates) {
  for (const auto& part : panelParts) {
    if (engine::GameObject* p = part.Get()) GetScene().Destroy(*p);
  }
  panelParts.clear();
  for (const QuestResultTemplate& t : templates) {
    const engine::Template& entry = EntryTemplate(t.kind);
    if (!entry) {
      engine::Log::Error(
          CHANNEL, "No result entry template of kind " + std::to_string(static_cast<int>(t.kind)));
      continue;
    }
    engine::GameObject& part = GetScene().Instantiate(entry, resultParent.Get());
    // The view gets a pointer into the caller's list, which can be gone soon after this call, so
    // it must not keep the pointer.
    if (auto* view = part.GetComponent<QuestResultComponentBase>()) view->Init(&t);
    panelParts.emplace_back(&part);
  }
  SetActive(resultPanel, true);
}

const engine::Template& AdventureCtr::EntryTemplate(QuestResultTemplate::Kind kind) const {
  switch (kind) {
    case QuestResultTemplate::Kind::TITLE:
      return resultTitlePrefab;
    case QuestResultTemplate::Kind::PANEL:
      return resultPanelPrefab;
    case QuestResultTemplate::Kind::PANELONESTRING:
      return resultPanelOneStringPrefab;
    case QuestResultTemplate::Kind::ICON:
      break;
  }
  // ICON and any value outside the enumerators end here, so every path returns a member that lives
  // as long as the controller.
  return resultIconPrefab;
}

}  // namespace tabiji
