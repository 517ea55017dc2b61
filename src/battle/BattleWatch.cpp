#include "battle/BattleWatch.h"

#include <algorithm>
#include <climits>

#include "battle/Act.h"
#include "battle/ActResult.h"
#include "characters/Character.h"
#include "characters/Enemy.h"
#include "characters/Player.h"
#include "characters/Skill.h"
#include "characters/StatusEffect.h"
#include "core/Enhancer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "ui/NortifyMgr.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "battle";

bool Alive(const std::shared_ptr<Character>& c) {
  return c != nullptr && !c->IsDead.Value();
}

template <class F>
void ForEachAct(const BattleWatch::Side& side, F f) {
  for (const auto& c : side) {
    if (c == nullptr) continue;
    for (const auto& ref : c->acts) {
      if (Act* act = ref.Get()) f(*act);
    }
  }
}

}  // namespace

bool BattleWatch::IsAllPlayerDead() const {
  return std::none_of(players.begin(), players.end(), Alive);
}

bool BattleWatch::IsAllEnemyDead() const {
  return std::none_of(enemies.begin(), enemies.end(), Alive);
}

void BattleWatch::Init(Side pls, std::deque<Side> enemyQueue) {
  // A battle cut short (an Init in the middle of another) leaves nothing pending.
  StopAllRoutines();
  if (stopTgl) stopTgl->SetIsOn(false);
  if (view) view->SetSpeed();
  RemoveAvatar(enemies);
  RemoveAvatar(players);
  if (logCtr) logCtr->Init();
  players = std::move(pls);
  allEnemies = std::move(enemyQueue);
  enemies = DequeueEnemies();
  wave = 1;
  waveOver_ = false;
  if (!view) {
    engine::Log::Error(CHANNEL, "BattleWatch has no battle view");
    return;
  }
  view->SetWave(wave);
  view->GenPlayerAvatars();
  GenAvatars(players);
}

void BattleWatch::StartBattle() {
  waveOver_ = false;
  if (logCtr) logCtr->Push("敵を発見");
  if (view) view->SetWave(wave);
  StartRoutine(StartWave());
}

engine::Routine BattleWatch::StartWave() {
  co_await engine::WaitForSeconds{ENEMY_APPEAR_DELAY};
  GenAvatars(enemies);
  if (!enemies.empty() && enemies.front() != nullptr) {
    if (ICharacterAvatar* first = enemies.front()->avatar.Get()) {
      first->GetGameObject().SetAsLastSibling();
    }
  }
  co_await engine::WaitForSeconds{ACTS_START_DELAY};
  // A wave without a living enemy (an empty wave in the place's data) or without
  // a living member would wait for a death that never comes: end it now. An
  // empty wave ends the battle as one taken from the queue does: the waves
  // behind it are not fought.
  if (IsAllEnemyDead() || IsAllPlayerDead()) {
    engine::Log::Warning(CHANNEL, "Wave " + std::to_string(wave) + " has no one to fight");
    if (enemies.empty()) allEnemies.clear();
    CheckBattleEnd();
    co_return;
  }
  StartAllAct();
}

void BattleWatch::GenAvatars(const Side& characters) {
  if (!view) return;
  for (const auto& c : characters) {
    if (c == nullptr) continue;
    BattleAvatar* avatar = view->GenAvatar(*c);
    if (avatar == nullptr) continue;
    c->acts.clear();
    std::weak_ptr<Character> weak = c;
    for (Act* act : view->GenActs(c)) {
      c->acts.emplace_back(act);
      act->OnFire.Skip(1)
          .Where([](const bool& fire) { return fire; })
          .Subscribe([this, weak, ref = engine::Ref<Act>(act)](const bool&) {
            std::shared_ptr<Character> actor = weak.lock();
            Act* a = ref.Get();
            if (actor != nullptr && a != nullptr) DoAct(actor, *a);
          })
          .AddTo(*act);
    }
    c->SetHPParts();
    c->OnHPChangeSubject
        .Subscribe([weak](const int32_t&) {
          if (auto ch = weak.lock()) ch->SetHPParts();
        })
        .AddTo(*avatar);
    c->IsDead.Skip(1)
        .Where([](const bool& dead) { return dead; })
        .Subscribe([this, weak](const bool&) {
          if (auto ch = weak.lock()) OnDead(ch);
        })
        .AddTo(*avatar);
    // One who comes in fallen (dead since an earlier wave) never acts.
    if (c->IsDead.Value()) {
      for (const auto& ref : c->acts) {
        if (Act* act = ref.Get()) act->ChangeDead();
      }
    }
  }
}

void BattleWatch::OnDead(const std::shared_ptr<Character>& c) {
  for (const auto& ref : c->statusEffects) {
    if (StatusEffect* se = ref.Get(); se != nullptr && se->HasGameObject()) {
      GetScene().Destroy(se->GetGameObject());
    }
  }
  c->statusEffects.clear();
  if (auto* avatar = dynamic_cast<BattleAvatar*>(c->avatar.Get())) avatar->Dead(*c);
  for (const auto& ref : c->acts) {
    if (Act* act = ref.Get()) act->ChangeDead();
  }
  CheckBattleEnd();
}

void BattleWatch::DoAct(const std::shared_ptr<Character>& actor, Act& act) {
  act.ResetCd();
  const Skill* skill = act.skill;
  if (skill == nullptr || actor == nullptr) return;
  std::vector<ActResult> results;
  for (const auto& target : DecideTargets(*skill, actor))
    results.emplace_back(actor, target, skill);
  if (results.empty()) return;

  if (SoundMgr* sound = SoundMgr::Instance()) {
    const ActResult& first = results.front();
    if (first.evade) {
      sound->PlayEvadeSE();
    } else if (first.guard) {
      sound->PlayGuardSE();
    } else if (first.dmg < 0) {
      sound->PlayHealSE();
    } else if (skill->val != 0) {
      sound->PlayAttackSE();
    }
  }

  for (const ActResult& result : results) {
    // A death here runs its handling, the end of the wave included, at once.
    result.ApplyDamage();
    if (result.target->IsDead.Value()) {
      if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayDeadSE();
    } else if (skill->HaveActiveStatusEffect()) {
      // Evaded or not: the effect is the skill's, not the blow's.
      ApplyStatusEffect(*skill, result.target);
    }
    if (view) view->ShowAct(result);
    if (logCtr) logCtr->Push(result);
  }
}

void BattleWatch::ApplyStatusEffect(const Skill& skill, const std::shared_ptr<Character>& target) {
  if (!view) return;
  StatusEffect* se = view->GenStatusEffect(&skill);
  if (se == nullptr) return;
  target->StackStatusEffect(*se);
  std::weak_ptr<Character> weak = target;
  se->OnEnd.Where([](const bool& end) { return end; })
      .First()
      .Subscribe([weak, ref = engine::Ref<StatusEffect>(se)](const bool&) {
        auto c = weak.lock();
        StatusEffect* effect = ref.Get();
        if (c != nullptr && effect != nullptr) RemoveStatusEffect(*c, *effect);
      })
      .AddTo(*se);
}

void BattleWatch::RemoveStatusEffect(Character& c, StatusEffect& statusEffect) {
  c.RemoveStatusEffect(statusEffect);
  if (statusEffect.HasGameObject()) statusEffect.GetScene().Destroy(statusEffect.GetGameObject());
}

BattleWatch::Side BattleWatch::DequeueEnemies() {
  if (allEnemies.empty()) return {};
  Side next = std::move(allEnemies.front());
  allEnemies.pop_front();
  return next;
}

BattleWatch::Side BattleWatch::DecideTargets(const Skill& skill,
                                             const std::shared_ptr<Character>& actor) const {
  switch (skill.target) {
    case Skill::Target::One:
      if (auto picked = WeightedPick(AlivedAlliances(*actor, true))) return {picked};
      return {};
    case Skill::Target::All:
      return AlivedAlliances(*actor, true);
    case Skill::Target::Me:
      return {actor};
    case Skill::Target::Us:
      return AlivedAlliances(*actor, false);
    case Skill::Target::Heal: {
      Side side = AlivedAlliances(*actor, false);
      // The fewest hit points in absolute terms; the first of a tie.
      auto lowest = std::min_element(side.begin(), side.end(), [](const auto& a, const auto& b) {
        return a->CurrentHP() < b->CurrentHP();
      });
      if (lowest == side.end()) return {};
      return {*lowest};
    }
  }
  return {};
}

BattleWatch::Side BattleWatch::AlivedAlliances(const Character& actor, bool reverse) const {
  const bool isPlayer = dynamic_cast<const Player*>(&actor) != nullptr;
  const bool isEnemy = dynamic_cast<const Enemy*>(&actor) != nullptr;
  const Side& side = (isPlayer && !reverse) || (isEnemy && reverse) ? players : enemies;
  Side alive;
  std::copy_if(side.begin(), side.end(), std::back_inserter(alive), Alive);
  return alive;
}

std::shared_ptr<Character> BattleWatch::WeightedPick(const Side& targets) {
  if (targets.empty()) return nullptr;
  constexpr size_t BASES = std::size(TARGET_WEIGHTS);
  std::vector<int32_t> weights;
  int64_t sum = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    const int64_t base = TARGET_WEIGHTS[std::min(i, BASES - 1)];
    // A negative taunt makes a character harder to pick, never less than never;
    // the cap keeps the sum of six weights inside 32 bits.
    const int64_t w = std::clamp<int64_t>(base + targets[i]->TotalStatus().taunt, 0, INT32_MAX / 8);
    weights.push_back(static_cast<int32_t>(w));
    sum += w;
  }
  if (sum <= 0) {
    // Everyone taunted down to nothing: still someone is hit, evenly, or the
    // attacker would stand idle for the rest of the wave.
    return targets[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int32_t>(targets.size())))];
  }
  const int32_t index = Enhancer::GetIndexByWeightTable(weights);
  if (index < 0) return nullptr;
  return targets[static_cast<size_t>(index)];
}

void BattleWatch::CheckBattleEnd() {
  if (waveOver_) return;
  if (!IsAllEnemyDead() && !IsAllPlayerDead()) return;
  waveOver_ = true;
  StopAllAct();
  RemoveAllStatusEffects();
  Side next = DequeueEnemies();
  if (IsAllPlayerDead() || next.empty()) {
    if (view) view->OnSpeedTglChanged(false);
    StartRoutine(Enhancer::DelayMethod(this, RESULT_DELAY, [this] {
      const bool isWin = IsAllEnemyDead();
      if (host != nullptr) {
        host->BattleEnd(isWin);
      } else {
        engine::Log::Error(CHANNEL, "The battle has no host to end it");
      }
    }));
    return;
  }
  ++wave;
  ForEachAct(players, [](Act& act) { act.InitCd(); });
  StartRoutine(Enhancer::DelayMethod(this, NEXT_WAVE_DELAY, [this, next = std::move(next)] {
    RemoveAvatar(enemies);
    enemies = next;
    if (host != nullptr) {
      host->DoAdventure();
    } else {
      engine::Log::Error(CHANNEL, "The battle has no host for the next wave");
    }
  }));
}

void BattleWatch::RemoveAllStatusEffects() {
  for (const auto& p : players) {
    if (p == nullptr) continue;
    for (const auto& ref : p->statusEffects) {
      if (StatusEffect* se = ref.Get(); se != nullptr && se->HasGameObject()) {
        GetScene().Destroy(se->GetGameObject());
      }
    }
    p->statusEffects.clear();
  }
}

void BattleWatch::RemoveAvatar(const Side& characters) {
  for (const auto& c : characters) {
    if (c == nullptr) continue;
    if (ICharacterAvatar* avatar = c->avatar.Get()) GetScene().Destroy(avatar->GetGameObject());
    c->avatar.Reset();
    c->acts.clear();
  }
}

void BattleWatch::StartAllAct() {
  ForEachAct(players, [](Act& act) { act.StartCount(); });
  ForEachAct(enemies, [](Act& act) { act.StartCount(); });
}

void BattleWatch::StopAllAct() {
  ForEachAct(players, [](Act& act) { act.StopCount(); });
  ForEachAct(enemies, [](Act& act) { act.StopCount(); });
}

void BattleWatch::TapEscapeBtn() {
  if (stopTgl) stopTgl->SetIsOn(true);
  NortifyMgr* nortify = NortifyMgr::Instance();
  tabiji::Confirm* confirm =
      nortify != nullptr ? nortify->Confirm("戦闘から逃げ出しますか?").Get() : nullptr;
  if (confirm == nullptr || !confirm->ok) {
    engine::Log::Error(CHANNEL, "No confirm dialog for the flight");
    return;
  }
  // Cancelling runs nothing: the battle stays paused until the pause is switched off.
  confirm->ok->onClick.AddListener(*this, [this] {
    if (stopTgl) stopTgl->SetIsOn(false);
    if (view) view->OnSpeedTglChanged(false);
    // The abandoned battle must not go on behind the closed screen.
    StopAllAct();
    RemoveAllStatusEffects();
    if (host != nullptr) {
      host->TapEscapeBtn();
    } else {
      engine::Log::Error(CHANNEL, "The battle has no host to flee to");
    }
  });
}

}  // namespace tabiji
