/*
 * Runs a battle outside an adventure, against waves built from a place's data. BeginAtPlace finds
 * the place, gathers the party and builds the waves, then passes them to Begin, which resets the
 * state, hands both sides to the BattleWatch and starts FirstWave. That routine waits before
 * DoAdventure starts the fighting. The outcome lands in `result`, while an escape sets `fled` and
 * stops the routines of both objects.
 */
#include "debug/PracticeBattle.h"

#include <memory>
#include <string>

#include "characters/Enemy.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "town/Place.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "battle";

// One regular enemy (or the boss, when `bossKind` is given) of the place.
std::shared_ptr<Character> GenEnemy(const Place& place, int32_t position, int32_t level,
                                    const std::string_view* bossKind) {
  const DB* db = DB::Instance();
  // A boss becomes a list of one, so the draw below serves both cases. For a regular enemy the
  // drawn index picks the kind and its image together; an index beyond `enemyImgs` leaves the
  // image at 0.
  const std::vector<std::string> kinds = bossKind != nullptr
                                             ? std::vector<std::string>{std::string(*bossKind)}
                                             : place.GetEnemyKinds();
  const EnemyKind* kind = nullptr;
  int32_t img = bossKind != nullptr ? place.bossImg : 0;
  if (!kinds.empty() && db != nullptr) {
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(kinds.size()));
    kind = db->FindEnemyKindByString(kinds[static_cast<size_t>(index)]);
    if (bossKind == nullptr && index < static_cast<int32_t>(place.enemyImgs.size())) {
      img = place.enemyImgs[static_cast<size_t>(index)];
    }
  }
  // An empty list or an unknown kind falls back to "n1", so the wave keeps its number of enemies.
  if (kind == nullptr && db != nullptr) {
    engine::Log::Error(CHANNEL, "ERROR:notfound imgid or kind");
    kind = db->FindEnemyKindByString("n1");
  }
  return std::make_shared<Enemy>(kind, level, position, img);
}

}  // namespace

void PracticeBattle::Begin(BattleWatch::Side party, std::deque<BattleWatch::Side> waves) {
  BattleWatch* watch = battleWatch.Get();
  if (watch == nullptr) {
    engine::Log::Error(CHANNEL, "The practice battle has no battle to run");
    return;
  }
  // Comes before the reset: a FirstWave still waiting from an earlier call would otherwise start
  // the new battle early and count a wave too many.
  StopAllRoutines();
  result.reset();
  fled = false;
  wavesStarted = 0;
  if (engine::GameObject* s = screen.Get()) s->SetActive(true);
  for (const auto& c : party) {
    if (c != nullptr) c->Init();
  }
  watch->host = this;
  watch->Init(std::move(party), std::move(waves));
  StartRoutine(FirstWave());
}

bool PracticeBattle::BeginAtPlace(int32_t placeId, int32_t difficulty) {
  const DB* db = DB::Instance();
  const GameMgr* game = GameMgr::Instance();
  const Place* place = nullptr;
  if (db != nullptr) {
    for (const Place& p : db->GetAllPlaces()) {
      if (p.id == placeId) place = &p;
    }
  }
  if (place == nullptr) {
    engine::Log::Error(CHANNEL, "No place for a practice battle: " + std::to_string(placeId));
    return false;
  }
  BattleWatch::Side party;
  if (game != nullptr && game->partyMgr != nullptr) {
    for (const auto& p : game->partyMgr->Party()) party.push_back(p);
  }
  // Both refusals come before Begin, so a failed call leaves a practice battle already under way
  // untouched.
  if (party.empty()) {
    engine::Log::Error(CHANNEL, "No party for a practice battle");
    return false;
  }
  Begin(std::move(party), WavesOf(*place, difficulty));
  return true;
}

engine::Routine PracticeBattle::FirstWave() {
  co_await engine::WaitForSeconds{FIRST_WAVE_DELAY};
  DoAdventure();
}

std::deque<BattleWatch::Side> PracticeBattle::WavesOf(const Place& place, int32_t difficulty) {
  std::deque<BattleWatch::Side> waves;
  // Difficulty counts from 1: 2 reads elvs[1], while 0 and below read elvs[0]. A difficulty beyond
  // the list gives level 1.
  const size_t lvIndex = static_cast<size_t>(difficulty > 0 ? difficulty - 1 : 0);
  const int32_t level = lvIndex < place.elvs.size() ? place.elvs[lvIndex] : 1;
  for (int32_t i = 1; i <= place.wave; ++i) {
    BattleWatch::Side wave;
    int32_t regular = 3;
    int32_t position = 1;
    // Only the last wave depends on the boss type; earlier ones hold three regular enemies. With
    // three waves and BOSS_2ENEMY, the last has the boss at position 1 and regular enemies at 2
    // and 3.
    if (i == place.wave && place.bossType != Place::BossType::NOBOSS_3ENEMY) {
      switch (place.bossType) {
        case Place::BossType::NOBOSS_5ENEMY:
          regular = 5;
          break;
        case Place::BossType::BOSS_OONLY:
          regular = 0;
          break;
        case Place::BossType::BOSS_2ENEMY:
          regular = 2;
          break;
        case Place::BossType::BOSS_4ENEMY:
          regular = 4;
          break;
        // Other boss types keep the three regular enemies beside the boss.
        default:
          break;
      }
      if (place.bossType != Place::BossType::NOBOSS_5ENEMY) {
        if (place.bossId.empty()) {
          engine::Log::Error(CHANNEL, "not found bossId:" + std::to_string(place.id));
        } else {
          wave.push_back(GenEnemy(place, position++, level, &place.bossId));
        }
      }
    }
    for (int32_t n = 0; n < regular; ++n)
      wave.push_back(GenEnemy(place, position++, level, nullptr));
    waves.push_back(std::move(wave));
  }
  return waves;
}

void PracticeBattle::Close() {
  if (engine::GameObject* s = screen.Get()) s->SetActive(false);
  GetScene().SetTimeScale(1.0f);
}

void PracticeBattle::BattleEnd(bool isWin) {
  result = isWin;
  if (BattleWatch* watch = battleWatch.Get(); watch != nullptr && watch->logCtr) {
    watch->logCtr->Push(isWin ? "勝利" : "敗北");
  }
}

void PracticeBattle::DoAdventure() {
  ++wavesStarted;
  if (BattleWatch* watch = battleWatch.Get()) watch->StartBattle();
}

void PracticeBattle::TapEscapeBtn() {
  // `result` is not touched, so fleeing before the end leaves it empty. Stopping the routines
  // cancels a first wave still waiting, which would otherwise start behind the closed screen.
  fled = true;
  StopAllRoutines();
  if (BattleWatch* watch = battleWatch.Get()) watch->StopAllRoutines();
  Close();
}

}  // namespace tabiji
