/*
 * Turns a saved record into a running adventure and works out what it meets and pays. Init mends
 * the record, takes the party, wires the buttons, subscribes to the timer and draws the events;
 * the enemy waves and findings are generated when asked for. Buttons act through questScreen, and
 * completion swaps the waiting panel for the finish panel. The results depend on the place,
 * difficulty and multiplier, so these have to be set and clamped before anything is drawn.
 */
#include "adventure/QuestAdventure.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "adventure/IQuestScreen.h"
#include "adventure/TrapEvent.h"
#include "adventure/TreasureEvent.h"
#include "characters/Enemy.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "characters/StatMath.h"
#include "core/GameMgr.h"
#include "core/ProbCalc.h"
#include "data/DB.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "items/Equip.h"
#include "save/SaveMgr.h"
#include "town/Place.h"
#include "ui/Confirm.h"
#include "ui/NortifyMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "adventure";
// The enemy that stands in for one the place names but the tables lack.
constexpr const char* FALLBACK_ENEMY_KIND = "n1";

}  // namespace

int32_t QuestAdventure::Id() const {
  return place != nullptr ? place->id : 0;
}

int32_t QuestAdventure::FinishTimeMin() const {
  if (place == nullptr) return 0;
  const DB* db = DB::Instance();
  const GameMgr* game = GameMgr::Instance();
  const int32_t advTimeLv = game != nullptr ? game->advTimeLv : 0;
  const int32_t minutes =
      db != nullptr ? db->FixedClearMin(*place, advTimeLv) : place->FixedClearMin({}, advTimeLv);
  return StatMath::Mul(minutes, timeMulti);
}

int32_t QuestAdventure::EnemyLv() const {
  // Difficulty counts from 1 and the list from 0, so difficulty 2 reads elvs[1]; without a
  // matching level the answer is 0.
  if (place == nullptr || difficulty < 1 || static_cast<size_t>(difficulty) > place->elvs.size()) {
    return 0;
  }
  return place->elvs[static_cast<size_t>(difficulty - 1)];
}

int32_t QuestAdventure::Exp() const {
  if (place == nullptr) return 0;
  // A clearMin of 30 against level 10 gives 30 / 10 × (10 + 5) = 45. The added 5 keeps a level of
  // 0 from wiping out the reward.
  return StatMath::Truncate(static_cast<float>(place->clearMin) / 10.0f *
                            static_cast<float>(StatMath::Add(EnemyLv(), 5)));
}

int32_t QuestAdventure::Money() const {
  return place != nullptr ? place->clearMin : 0;
}

bool QuestAdventure::Init(const AdventureData& save) {
  if (save.place == nullptr) {
    engine::Log::Error(CHANNEL, "Adventure record without a place: dropped");
    return false;
  }
  place = save.place;
  timeMulti = save.timeMulti;
  startTime = save.startTime;
  difficulty = save.difficulty;
  ClampRecord();

  // Emptied first, so that without a game manager the adventure has no members instead of those of
  // an earlier Init.
  players.clear();
  if (const GameMgr* game = GameMgr::Instance(); game != nullptr && game->partyMgr != nullptr) {
    players = game->partyMgr->Party();
  }
  WireButtons();

  completeSubscription_ =
      IsComplete.Where([](const bool& done) { return done; }).Subscribe([this](const bool&) {
        ShowComplete();
      });
  // The label listens before the first tick, so it shows the time at once.
  timeSubscription_ = remainTimeSubject.TakeUntilDestroy(*this).Subscribe(
      [this](const engine::TimeSpan& remain) { ShowRemainTime(remain); },
      [] { engine::Log::Debug(CHANNEL, "End subscribe: QuestAdventure"); });
  StartQuestTimer();
  // Drawn after the party is taken, because the events are handed its members.
  events = CalcEvent();
  return true;
}

void QuestAdventure::ClampRecord() {
  if (timeMulti < MIN_TIME_MULTI || timeMulti > MAX_TIME_MULTI) {
    // A multiplier of 9 becomes 5, and 0 becomes 1.
    const int32_t mended = std::clamp(timeMulti, MIN_TIME_MULTI, MAX_TIME_MULTI);
    engine::Log::Warning(CHANNEL, "Adventure multiplier " + std::to_string(timeMulti) +
                                      " out of range, using " + std::to_string(mended));
    timeMulti = mended;
  }
  const auto levels = static_cast<int32_t>(place->elvs.size());
  // Handled apart because std::clamp requires its lower bound not to exceed the upper, and 1 to 0
  // would break that. EnemyLv then answers 0.
  if (levels == 0) {
    engine::Log::Error(CHANNEL, "Place " + std::to_string(place->id) + " has no enemy levels");
    difficulty = 1;
  } else if (difficulty < 1 || difficulty > levels) {
    const int32_t mended = std::clamp(difficulty, 1, levels);
    engine::Log::Warning(CHANNEL, "Adventure difficulty " + std::to_string(difficulty) +
                                      " not among the levels of place " +
                                      std::to_string(place->id) + ", using " +
                                      std::to_string(mended));
    difficulty = mended;
  }
  const engine::DateTime now = engine::Clock::Now();
  // A start 30 hours ahead is replaced by the present time, one 5 hours ahead stays, and a past
  // start gives a negative difference and also stays.
  if ((startTime - now).TotalHours() > MAX_START_AHEAD_HOURS) {
    engine::Log::Warning(CHANNEL, "Adventure start " + startTime.ToString() +
                                      " lies far ahead of the clock, starting now");
    startTime = now;
  }
}

void QuestAdventure::WireButtons() {
  auto bind = [this](const engine::Ref<engine::Button>& button, auto action) {
    engine::Button* b = button.Get();
    if (b == nullptr) return;
    // Without this a second Init would make one tap act twice.
    b->onClick.RemoveAllListeners();
    // The screen is read at the tap, so questScreen may be set after Init, and a tap after the
    // view is gone does nothing.
    b->onClick.AddListener([self = engine::Ref<QuestAdventure>(this), action] {
      QuestAdventure* adv = self.Get();
      if (adv != nullptr && adv->questScreen != nullptr) action(*adv->questScreen);
    });
  };
  // One slip of the thumb would lose the whole adventure: stopping asks first.
  bind(stopBtn, [](IQuestScreen& screen) {
    NortifyMgr* nortify = NortifyMgr::Instance();
    engine::Ref<Confirm> confirm =
        nortify != nullptr ? nortify->Confirm(STOP_QUESTION) : engine::Ref<Confirm>();
    engine::Button* ok = confirm ? confirm->ok.Get() : nullptr;
    // With no dialog to ask in, the tap does nothing and the adventure goes on.
    if (ok == nullptr) return;
    ok->onClick.AddListener([&screen] {
      // The record goes as well as the view, so the stopped adventure is not left in the save.
      if (SaveMgr* save = SaveMgr::Instance()) save->DeleteQuestAdventure();
      screen.DestroyAdventure();
    });
  });
  bind(skipBtn, [](IQuestScreen& s) { s.SkipQuest(); });
  bind(finishBtn, [](IQuestScreen& s) { s.FinishQuest(); });
}

void QuestAdventure::ShowComplete() {
  if (engine::Label* label = remainTimeTxt.Get()) label->SetText("00:00:00");
  if (engine::GameObject* wait = waitPanel.Get()) wait->SetActive(false);
  if (engine::GameObject* active = activePanel.Get()) active->SetActive(true);
}

int32_t QuestAdventure::UnlockBonus(PlaceUnlock::Kind kind) const {
  const DB* db = DB::Instance();
  if (db == nullptr || place == nullptr) return 0;
  int32_t sum = 0;
  for (const PlaceUnlock* unlock : db->FindPlaceUnlocksByPlaceId(place->id)) {
    // Bought unlocks of 3 and 5 beside an unbought 10 give 8.
    if (unlock->kind == kind && unlock->unlocked) sum = StatMath::Add(sum, unlock->val);
  }
  return sum;
}

std::vector<std::shared_ptr<AdventureEvent>> QuestAdventure::CalcEvent() const {
  std::vector<std::shared_ptr<AdventureEvent>> drawn;
  if (place == nullptr) return drawn;
  // Range leaves out its upper bound, so 3 waves need a bound of 4 to draw 1 to 3.
  auto wave = [this] { return engine::Random::Range(1, StatMath::Add(place->wave, 1)); };
  for (int32_t i = 0; i < place->maxEventNum; ++i) {
    if (ProbCalc::GetRandomValue() * 100 < TRAP_CHANCE) {
      const int32_t w = wave();
      drawn.push_back(std::make_shared<TrapEvent>(w, place->trapLv, place->eventType, players));
    }
  }
  const int32_t rareBonus = UnlockBonus(PlaceUnlock::Kind::AdvRare);
  // The product is cut to a whole number: a factor of 1.5 on 3 chests gives 4.5, so 4 tries.
  const int32_t chests =
      StatMath::Truncate(TimeMultiVal() * static_cast<float>(place->maxTreasureNum));
  for (int32_t i = 0; i < chests; ++i) {
    if (ProbCalc::GetRandomValue() * 100 < TREASURE_CHANCE) {
      // A bonus of 10 makes the chance 15 percent.
      const bool rare =
          ProbCalc::GetRandomValue() * 100 < StatMath::Add(rareBonus, RARE_TREASURE_CHANCE);
      const int32_t w = wave();
      drawn.push_back(std::make_shared<TreasureEvent>(w, place->trapLv, players, rare));
    }
  }
  // Traps come before chests and the list is not sorted by wave; an event's waveNum tells where it
  // belongs.
  return drawn;
}

std::deque<std::vector<std::shared_ptr<Character>>> QuestAdventure::GenEnemies() const {
  std::deque<std::vector<std::shared_ptr<Character>>> waves;
  if (place == nullptr) return waves;
  const std::vector<std::string> kinds = place->GetEnemyKinds();
  auto regulars = [&](std::vector<std::shared_ptr<Character>>& wave, int32_t from, int32_t count) {
    for (int32_t pos = from; pos < from + count; ++pos) wave.push_back(GenEnemy(kinds, pos, 0));
  };
  for (int32_t i = 1; i <= place->wave; ++i) {
    std::vector<std::shared_ptr<Character>> wave;
    const bool last = i == place->wave;
    // Waves before the last have three ordinary enemies whatever the boss type.
    if (!last || place->bossType == Place::BossType::NOBOSS_3ENEMY) {
      regulars(wave, 1, 3);
    } else if (place->bossType == Place::BossType::NOBOSS_5ENEMY) {
      regulars(wave, 1, 5);
    } else {
      int32_t followers = 3;
      if (place->bossType == Place::BossType::BOSS_OONLY) followers = 0;
      if (place->bossType == Place::BossType::BOSS_2ENEMY) followers = 2;
      if (place->bossType == Place::BossType::BOSS_4ENEMY) followers = 4;
      // The boss holds position 1, so two followers stand at 2 and 3; without a boss they move up
      // to 1 and 2.
      int32_t from = BOSS_POSITION + 1;
      if (place->bossId.empty()) {
        engine::Log::Error(CHANNEL, "not found bossId:" + std::to_string(place->id));
        from = 1;
        // A wave of the boss alone would be left empty, and a battle cannot be
        // fought against nobody: one ordinary enemy stands in.
        if (followers == 0) followers = 1;
      } else {
        // A list of one name leaves the random pick no choice, and an image id other than 0 is
        // used as it is.
        wave.push_back(GenEnemy({std::string(place->bossId)}, BOSS_POSITION, place->bossImg));
      }
      regulars(wave, from, followers);
    }
    waves.push_back(std::move(wave));
  }
  return waves;
}

std::shared_ptr<Enemy> QuestAdventure::GenEnemy(const std::vector<std::string>& enemyKinds,
                                                int32_t position, int32_t bossImgId) const {
  const DB* db = DB::Instance();
  const auto count = static_cast<int32_t>(enemyKinds.size());
  // With an empty list the index means nothing; found is then false, so it is not used.
  const int32_t index = engine::Random::Range(0, count);
  const EnemyKind* kind = nullptr;
  int32_t img = bossImgId;
  bool found = count > 0 && db != nullptr;
  if (found && bossImgId == 0) {
    // Kinds and images are matched by index, so a kind drawn at index 2 needs an enemyImgs[2].
    found = static_cast<size_t>(index) < place->enemyImgs.size();
    if (found) img = place->enemyImgs[static_cast<size_t>(index)];
  }
  if (found) {
    const std::string& name = enemyKinds[static_cast<size_t>(index)];
    kind = db->FindEnemyKindByString(name);
    // A lookup that answers with a kind of another name counts as not found.
    found = kind != nullptr && kind->kind == name;
  }
  if (!found) {
    engine::Log::Error(CHANNEL, "ERROR:notfound imgid or kind");
    // The substitute keeps the level and position, so the wave does not lose a member. Without the
    // database, kind is null and goes to Enemy as such.
    kind = db != nullptr ? db->FindEnemyKindByString(FALLBACK_ENEMY_KIND) : nullptr;
    img = 0;
  }
  return std::make_shared<Enemy>(kind, EnemyLv(), position, img);
}

std::vector<std::shared_ptr<Equip>> QuestAdventure::GenFindings(int32_t num) const {
  std::vector<std::shared_ptr<Equip>> found;
  const DB* db = DB::Instance();
  if (db == nullptr || place == nullptr) return found;
  for (int32_t i = 0; i < num; ++i) {
    // Draws that find nothing are skipped, so the list can be shorter than num.
    if (auto equip = db->FindRandomEquipByItemLv(place->rank, false)) found.push_back(equip);
  }
  return found;
}

void QuestAdventure::ChangeVisible(bool isVisible) {
  auto* group = GetComponent<engine::CanvasGroup>();
  // Added on first use, so the template need not carry one.
  if (group == nullptr) group = &GetGameObject().AddComponent<engine::CanvasGroup>();
  group->SetAlpha(isVisible ? 1.0f : 0.0f);
  // A view that cannot be seen must not be tapped either: its finish button
  // would play a finished adventure out a second time.
  group->SetInteractable(isVisible);
  group->SetBlocksRaycasts(isVisible);
}

void QuestAdventure::ShowRemainTime(engine::TimeSpan remainTime) {
  if (engine::Label* label = remainTimeTxt.Get()) label->SetText(FormatRemainTime(remainTime));
}

std::string QuestAdventure::FormatRemainTime(engine::TimeSpan remainTime) {
  char text[16];
  // A remainder of 1 day 02:03:04 reads 02:03:04; snprintf cuts a longer text to 15 characters and
  // the terminator.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", remainTime.Hours(), remainTime.Minutes(),
                remainTime.Seconds());
  return text;
}

}  // namespace tabiji
