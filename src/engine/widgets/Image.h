#pragma once

#include <utility>

#include "engine/Math.h"
#include "engine/widgets/SpriteRef.h"
#include "engine/widgets/Widget.h"

namespace engine {

// How a partly filled image is cut: a bar from the left or from the bottom, or a
// sweep around its centre.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };

// A picture: a sprite, a tint colour, and a fill amount (0..1, full by default)
// for bars and cooldown meters. A disabled image is not drawn; one that is not a
// raycast target lets pointer hits through to what lies below.
class Image : public Widget {
 public:
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { Assign(sprite_, std::move(sprite)); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { Assign(color_, color); }
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN is ignored.
  void SetFillAmount(float amount);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { Assign(fillMethod_, method); }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { Assign(raycastTarget_, target); }

 private:
  SpriteRef sprite_;
  Color color_ = Color::White();
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  bool raycastTarget_ = true;
};

}  // namespace engine
