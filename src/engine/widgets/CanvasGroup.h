#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class GameObject;

// Group opacity over an object and everything below it: an alpha (0..1) that
// multiplies into the children's own, whether the children take input
// (interactable) and whether they catch pointer hits at all (blocksRaycasts).
// Groups combine up the hierarchy until one that ignores its parents' groups; a
// disabled group has no effect. The static helpers answer for any object, so
// buttons and toggles ask them before reacting to a tap.
class CanvasGroup : public Widget {
 public:
  float Alpha() const { return alpha_; }
  // Clamped to 0..1; NaN is ignored.
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { Assign(interactable_, interactable); }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { Assign(blocksRaycasts_, blocks); }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { Assign(ignoreParentGroups_, ignore); }

  // False when a group on `object` or above it is not interactable.
  static bool AllowsInteraction(const GameObject& object);
  // False when a group on `object` or above it lets pointer hits through.
  static bool AllowsRaycasts(const GameObject& object);
  // The product of the alphas of the groups on `object` and above it.
  static float EffectiveAlpha(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
