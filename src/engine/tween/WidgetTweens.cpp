/*
 * Makes tweens for common widget properties by wrapping a widget's own getter and setter in
 * closures. Bind does the shared work: it creates the core, ties it to the widget as target and
 * starts it on the widget's scene. The target serves twice, since it stops the tween when the
 * widget is destroyed and is the key by which DOKill finds it.
 */
#include "engine/tween/WidgetTweens.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/Scene.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweener.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
namespace {

// The closures hold plain pointers: the target check runs before every getter and
// setter call, so they are never used once the widget is destroyed.
template <class T>
Tween Bind(Component& owner, std::function<T()> getter, std::function<void(T)> setter, T to,
           float duration) {
  auto core = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), to, duration);
  // Must come before the first step, because GoTo checks the target ahead of the closures that use
  // the raw pointer.
  core->SetTarget(owner);
  Tweens::Start(core, &owner);
  return Tween(core);
}

// Reads the colour afresh on each step and replaces only its alpha, so changes made to red, green
// and blue meanwhile are kept.
template <class W>
Tween FadeColor(W& widget, float to, float duration) {
  W* w = &widget;
  return Bind<float>(
      widget, [w] { return w->GetColor().a; },
      [w](float alpha) {
        Color c = w->GetColor();
        c.a = alpha;
        w->SetColor(c);
      },
      to, duration);
}

// Writes all four channels, alpha included, so a fade running on the same widget competes with it:
// whichever steps later in the frame sets the alpha.
template <class W>
Tween TintColor(W& widget, Color to, float duration) {
  W* w = &widget;
  return Bind<Color>(
      widget, [w] { return w->GetColor(); }, [w](Color c) { w->SetColor(c); }, to, duration);
}

// The member pointer selects the coordinate, so one function serves both axes. Only that
// coordinate is replaced in a freshly read position, which lets an x and a y move run side by
// side.
Tween MoveAxis(RectTransform& rect, float Vec3::*axis, float to, float duration) {
  RectTransform* r = &rect;
  return Bind<float>(
      rect, [r, axis] { return r->LocalPosition().*axis; },
      [r, axis](float v) {
        Vec3 p = r->LocalPosition();
        p.*axis = v;
        r->SetLocalPosition(p);
      },
      to, duration);
}

}  // namespace

Tween DOFade(CanvasGroup& group, float to, float duration) {
  CanvasGroup* g = &group;
  return Bind<float>(
      group, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

Tween DOFade(Image& image, float to, float duration) {
  return FadeColor(image, to, duration);
}

Tween DOFade(Label& label, float to, float duration) {
  return FadeColor(label, to, duration);
}

Tween DOColor(Image& image, Color to, float duration) {
  return TintColor(image, to, duration);
}

Tween DOColor(Label& label, Color to, float duration) {
  return TintColor(label, to, duration);
}

Tween DOFillAmount(Image& image, float to, float duration) {
  Image* i = &image;
  return Bind<float>(
      image, [i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, to, duration);
}

// Writes the whole position on each step, so it overrides a single-axis move stepped before it in
// the same frame.
Tween DOLocalMove(RectTransform& rect, Vec3 to, float duration) {
  RectTransform* r = &rect;
  return Bind<Vec3>(
      rect, [r] { return r->LocalPosition(); }, [r](Vec3 p) { r->SetLocalPosition(p); }, to,
      duration);
}

Tween DOLocalMoveX(RectTransform& rect, float to, float duration) {
  return MoveAxis(rect, &Vec3::x, to, duration);
}

Tween DOLocalMoveY(RectTransform& rect, float to, float duration) {
  return MoveAxis(rect, &Vec3::y, to, duration);
}

// Scales z as well: 1.2 becomes {1.2, 1.2, 1.2}. In relative mode that amount is added to each
// axis, not multiplied.
Tween DOScale(RectTransform& rect, float to, float duration) {
  return DOScale(rect, Vec3{to, to, to}, duration);
}

Tween DOScale(RectTransform& rect, Vec3 to, float duration) {
  RectTransform* r = &rect;
  return Bind<Vec3>(
      rect, [r] { return r->LocalScale(); }, [r](Vec3 s) { r->SetLocalScale(s); }, to, duration);
}

// Repeats Bind's steps by hand, since Bind makes only ValueTweener cores. The shake centres on the
// scale found when it starts, so one started during another takes the displaced scale as its
// centre and returns to that.
Tween DOShakeScale(RectTransform& rect, float duration, float strength, int32_t vibrato,
                   float randomness, bool fadeOut) {
  RectTransform* r = &rect;
  auto core = std::make_shared<ShakeTweener>([r] { return r->LocalScale(); },
                                             [r](Vec3 s) { r->SetLocalScale(s); }, duration,
                                             strength, vibrato, randomness, fadeOut);
  core->SetTarget(rect);
  Tweens::Start(core, &rect);
  return Tween(core);
}

// Looks for the scene by the same rule as Tweens::Start, so it searches where the widget's tweens
// were queued. It ends every top-level tween bound to this component, fades and moves alike, and
// returns their number; tweens nested in a sequence are passed over.
int32_t DOKill(Component& target, bool complete) {
  Scene* scene = target.HasGameObject() ? &target.GetScene() : Scene::Current();
  if (scene == nullptr) return 0;
  return scene->System<TweenSystem>().KillTweensOf(target, complete);
}

}  // namespace engine
