/*
 * Ties the pointer events of a Selectable on the same object to scale tweens. The handlers all go
 * through ScaleTo, which keeps a single tween and asks the virtual Target what to scale.
 */
#include "ui/BtnAnim.h"

#include "engine/GameObject.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "ui/SoundMgr.h"

namespace tabiji {

void BtnAnim::Awake() {
  auto* selectable = GetComponent<engine::Selectable>();
  if (selectable == nullptr) return;
  selectable->onPointerDown.AddListener(*this, [this] { OnPointerDown(); });
  selectable->onPointerUp.AddListener(*this, [this] { OnPointerUp(); });
  selectable->onPointerExit.AddListener(*this, [this] { OnPointerExit(); });
}

engine::RectTransform* BtnAnim::Target() const {
  return HasGameObject() ? GetComponent<engine::RectTransform>() : nullptr;
}

void BtnAnim::OnPointerDown() {
  ScaleTo(pressedSize);
}

void BtnAnim::OnPointerUp() {
  ScaleTo(1.0f);
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayButtonSE();
}

void BtnAnim::OnPointerExit() {
  ScaleTo(1.0f);
}

void BtnAnim::ScaleTo(float size) {
  // Ended first, even if there is nothing to scale; otherwise an old tween and the new one would
  // both write the scale.
  scaleTween_.Kill();
  engine::RectTransform* target = Target();
  if (target == nullptr) return;
  scaleTween_ = engine::DOScale(*target, size, duration).SetEase(engine::Ease::InExpo);
}

}  // namespace tabiji
