/*
 * Writes a fighter's state into the widgets of its avatar. Each widget is looked up at the time of
 * use and skipped when absent, so an avatar may lack some of them. Nothing is remembered between
 * calls, so the hit points shown are those of the last SetHPParts.
 */
#include "battle/BattleAvatar.h"

#include <string>

#include "characters/Character.h"
#include "characters/Enemy.h"
#include "characters/StatusEffect.h"
#include "engine/tween/WidgetTweens.h"

namespace tabiji {

void BattleAvatar::Init(const Character& c) {
  if (engine::Image* p = portrait.Get()) p->SetSprite(c.GetSprite());
  if (engine::Label* n = nameTxt.Get()) n->SetText(c.name);
}

void BattleAvatar::SetStatusEffectGoParent(StatusEffect& s) {
  engine::GameObject* parent = statusEffectIconParent.Get();
  if (parent == nullptr || !s.HasGameObject()) return;
  s.GetGameObject().SetParent(parent);
}

void BattleAvatar::ShowAvatar(bool show) {
  GetGameObject().SetActive(show);
}

void BattleAvatar::SetHPParts(const Character& character) {
  const int32_t max = character.TotalStatus().Hp();
  const int32_t current = character.CurrentHP();
  if (engine::Image* bar = hpBar.Get()) {
    // A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 fills a quarter.
    bar->SetFillAmount(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
  }
  if (engine::Label* txt = hpTxt.Get()) {
    txt->SetText(std::to_string(current) + "/" + std::to_string(max));
  }
}

void BattleAvatar::Dead(const Character& c) {
  engine::Image* p = portrait.Get();
  if (p == nullptr || dynamic_cast<const Enemy*>(&c) == nullptr) return;
  // Keeps the current alpha, so the fade starts from what is on screen.
  p->SetColor({1.0f, 0.0f, 0.0f, p->GetColor().a});
  engine::DOFade(*p, 0.0f, DEAD_FADE);
}

}  // namespace tabiji
