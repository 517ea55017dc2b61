#include "battle/BattleView.h"

#include "battle/Act.h"
#include "battle/ActResult.h"
#include "characters/Character.h"
#include "characters/Enemy.h"
#include "characters/Job.h"
#include "characters/Player.h"
#include "characters/Skill.h"
#include "characters/StatusEffect.h"
#include "core/Enhancer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Wobble.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "battle";
constexpr engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};

// Destroys `g` after `seconds` of game time, unless it goes first.
void DestroyLater(engine::GameObject& g, float seconds) {
  engine::Tweens::NewSequence().SetTarget(g).AppendInterval(seconds).AppendCallback(
      [handle = engine::Ref<engine::GameObject>(&g)] {
        if (engine::GameObject* o = handle.Get()) o->GetScene().Destroy(*o);
      });
}

}  // namespace

void BattleView::GenPlayerAvatars() {
  playerAvatars.clear();
  engine::GameObject* area = playerAvatarParent.Get();
  if (area == nullptr || !playerAvatarPrefab) {
    engine::Log::Error(CHANNEL, "The battle screen has no party area or avatar template");
    return;
  }
  for (const auto& child : area->Children()) GetScene().Destroy(*child);
  for (int32_t pos = 1; pos <= PARTY_SLOTS; ++pos) {
    engine::GameObject& slot = GetScene().Instantiate(playerAvatarPrefab, area);
    auto* avatar = slot.GetComponent<BattleAvatar>();
    if (avatar == nullptr) continue;
    avatar->position = pos;
    auto* group = slot.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = &slot.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    playerAvatars.emplace_back(avatar);
  }
}

BattleAvatar* BattleView::GenAvatar(Character& c) {
  BattleAvatar* avatar = nullptr;
  if (dynamic_cast<Player*>(&c) != nullptr) {
    for (const auto& slot : playerAvatars) {
      if (BattleAvatar* a = slot.Get(); a != nullptr && a->position == c.position) avatar = a;
    }
    if (avatar == nullptr) {
      engine::Log::Error(CHANNEL, "No party slot for position " + std::to_string(c.position));
      return nullptr;
    }
    if (auto* group = avatar->GetComponent<engine::CanvasGroup>()) {
      engine::DOFade(*group, 1.0f, AVATAR_FADE_IN);
    }
  } else {
    if (!enemyAvatarPrefab) {
      engine::Log::Error(CHANNEL, "The battle screen has no enemy avatar template");
      return nullptr;
    }
    engine::GameObject& g = GetScene().Instantiate(enemyAvatarPrefab, enemyAvatarParent.Get());
    avatar = g.GetComponent<BattleAvatar>();
    if (avatar == nullptr) {
      engine::Log::Error(CHANNEL, "The enemy avatar template has no BattleAvatar");
      GetScene().Destroy(g);
      return nullptr;
    }
    const int32_t index = c.position - 1;
    auto* rect = g.GetComponent<engine::RectTransform>();
    engine::GameObject* place = index >= 0 && index < static_cast<int32_t>(enemyPositions.size())
                                    ? enemyPositions[static_cast<size_t>(index)].Get()
                                    : nullptr;
    auto* placeRect = place != nullptr ? place->GetComponent<engine::RectTransform>() : nullptr;
    if (rect != nullptr && placeRect != nullptr) {
      rect->SetPosition(placeRect->Position());
    } else {
      engine::Log::Error(CHANNEL,
                         "No placeholder for enemy position " + std::to_string(c.position));
    }
    if (auto* wobble = g.GetComponentInChildren<engine::Wobble>(true)) {
      wobble->SetSpeed(engine::Random::Range(0.01f, 0.1f));
    }
  }
  c.avatar = engine::Ref<ICharacterAvatar>(avatar);
  avatar->Init(c);
  return avatar;
}

std::vector<Act*> BattleView::GenActs(const std::shared_ptr<Character>& c) {
  std::vector<Act*> acts;
  auto* avatar = c != nullptr ? dynamic_cast<BattleAvatar*>(c->avatar.Get()) : nullptr;
  if (avatar == nullptr || !actPrefab) return acts;
  for (const Skill* skill : c->GetSkills()) {
    if (skill == nullptr || skill->id == 0) continue;
    // A cooldown of 0 or less would fill at once on every frame, firing forever.
    if (!(skill->cd > 0.0f)) {
      engine::Log::Error(CHANNEL,
                         "Skill without a cooldown gets no act: " + std::string(skill->name));
      continue;
    }
    engine::GameObject& bar = GetScene().Instantiate(actPrefab, avatar->actParent.Get());
    auto* act = bar.GetComponent<Act>();
    if (act == nullptr) continue;
    act->Init(skill, c);
    acts.push_back(act);
  }
  return acts;
}

StatusEffect* BattleView::GenStatusEffect(const Skill* s) {
  if (!statusEffectPrefab) {
    engine::Log::Error(CHANNEL, "The battle screen has no status effect template");
    return nullptr;
  }
  engine::GameObject& g = GetScene().Instantiate(statusEffectPrefab);
  auto* effect = g.GetComponent<StatusEffect>();
  if (effect == nullptr) {
    GetScene().Destroy(g);
    return nullptr;
  }
  effect->Init(s);
  return effect;
}

void BattleView::SetWave(int32_t wave) {
  if (engine::Label* txt = waveTxt.Get()) txt->SetText("Wave " + std::to_string(wave));
}

void BattleView::DamagedMove(Character& c) {
  auto* avatar = dynamic_cast<BattleAvatar*>(c.avatar.Get());
  engine::Image* portrait = avatar != nullptr ? avatar->portrait.Get() : nullptr;
  if (portrait == nullptr) return;
  engine::Tweens::NewSequence()
      .SetTarget(*portrait)
      .Append(engine::DOColor(*portrait, RED, DAMAGED_TINT))
      .Append(engine::DOColor(*portrait, engine::Color::White(), DAMAGED_TINT));
}

void BattleView::SetSpeed() {
  OnSpeedTglChanged(speedTgl && speedTgl->IsOn());
}

void BattleView::OnSpeedTglChanged(bool isOn) {
  if (stopTgl && stopTgl->IsOn()) return;
  GetScene().SetTimeScale(isOn ? FAST_SPEED : 1.0f);
}

void BattleView::OVCStopTgl(bool isOn) {
  if (isOn) {
    GetScene().SetTimeScale(0.0f);
  } else {
    SetSpeed();
  }
}

void BattleView::ShowAct(const ActResult& state) {
  if (state.skill != nullptr && state.skill->val != 0 && state.target) DamagedMove(*state.target);
  ShowDamage(state);
}

void BattleView::ShowDamage(const ActResult& result) {
  auto* avatar =
      result.target != nullptr ? dynamic_cast<BattleAvatar*>(result.target->avatar.Get()) : nullptr;
  if (avatar == nullptr) return;
  engine::GameObject& host = avatar->GetGameObject();
  if (damageTxtPrefab) {
    engine::GameObject& label = GetScene().Instantiate(damageTxtPrefab, &host);
    if (auto* text = label.GetComponentInChildren<engine::Label>(true)) {
      text->SetText(DamageText(result));
    }
    Enhancer::PopupMove(label, DAMAGE_RISE, DAMAGE_MOVE_TIME);
    DestroyLater(label, DAMAGE_LIFE);
  }
  ShowActEffect(result, host);
  if (result.actor != nullptr && dynamic_cast<Enemy*>(result.actor.get()) == nullptr) {
    ShowSkillPopup(result, host);
  }
}

void BattleView::ShowActEffect(const ActResult& result, engine::GameObject& avatar) {
  const int32_t index = HitEffectIndex(result);
  if (index < 0 || index >= static_cast<int32_t>(hitEffects.size()) ||
      !hitEffects[static_cast<size_t>(index)]) {
    engine::Log::Error(CHANNEL, "No hit effect " + std::to_string(index));
    return;
  }
  engine::GameObject& effect =
      GetScene().Instantiate(hitEffects[static_cast<size_t>(index)], &avatar);
  if (dynamic_cast<Enemy*>(result.target.get()) != nullptr) {
    if (auto* rect = effect.GetComponent<engine::RectTransform>()) {
      rect->SetLocalPosition({0.0f, ENEMY_HIT_EFFECT_Y, 0.0f});
    }
  }
  DestroyLater(effect, HIT_EFFECT_LIFE);
}

void BattleView::ShowSkillPopup(const ActResult& result, engine::GameObject& /*target*/) {
  auto* actorAvatar = dynamic_cast<BattleAvatar*>(result.actor->avatar.Get());
  if (actorAvatar == nullptr || !skillPopupPrefab || result.skill == nullptr) return;
  engine::GameObject& popup =
      GetScene().Instantiate(skillPopupPrefab, &actorAvatar->GetGameObject());
  if (auto* text = popup.GetComponentInChildren<engine::Label>(true)) {
    text->SetText(std::string(result.skill->name));
  }
  auto* group = popup.GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = &popup.AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  auto* rect = popup.GetComponent<engine::RectTransform>();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetTarget(popup);
  sequence.Append(engine::DOFade(*group, 1.0f, 0.0f));
  if (rect != nullptr) {
    sequence.Join(engine::DOLocalMoveY(*rect, SKILL_POPUP_RISE, 0.5f).SetRelative());
  }
  sequence.AppendInterval(0.5f);
  sequence.Append(engine::DOFade(*group, 0.0f, 0.3f));
  DestroyLater(popup, SKILL_POPUP_LIFE);
}

std::string BattleView::DamageText(const ActResult& result) {
  if (result.dmg < 0) return "<color=yellow>" + std::to_string(-static_cast<int64_t>(result.dmg));
  if (result.evade) return "<style=\"m1\">EVADE</style>";
  if (result.dmg == 0) return "";
  const int32_t max = result.target != nullptr ? result.target->TotalStatus().Hp() : 0;
  const float ratio = max > 0 ? static_cast<float>(result.dmg) / static_cast<float>(max) : 1.0f;
  const int32_t size = ratio >= 0.5f ? 200 : (ratio >= 0.3f ? 150 : 100);
  std::string text = "<size=" + std::to_string(size) + "%>";
  if (result.crit) {
    text += result.guard ? "CRIT&GUARD\n<color=orange>" : "CRIT\n<color=orange>";
  } else if (result.guard) {
    text += "GUARD\n";
  }
  return text + std::to_string(result.dmg);
}

int32_t BattleView::HitEffectIndex(const ActResult& result) {
  if (result.skill == nullptr) return -1;
  if (result.skill->val == 0) return STATUS_HIT_EFFECT;
  if (result.skill->val < 0) return HEAL_HIT_EFFECT;
  if (const auto* player = dynamic_cast<const Player*>(result.actor.get())) {
    return player->job != nullptr ? player->job->damageEffectId : 0;
  }
  return ENEMY_HIT_EFFECT;
}

}  // namespace tabiji
